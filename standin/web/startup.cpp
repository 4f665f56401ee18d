// The checks of the tables that come before the login.
#include "net/records/mock_up_records.h"
#include "net/records/startup_records.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

// Sends only the hash of the whole list; Version sends the same hash with each table's own.
CoreHashAck CoreHash(const CoreHashReq&, Backend& backend) {
    return {.coreHash = backend.cdn.HashList().ch};
}

VersionAck Version(const VersionReq&, Backend& backend) {
    VersionAck ack;
    ack.coreHash = backend.cdn.HashList().ch;
    // Emplaced before the loop, so that a missing list of hashes still gives an empty table list.
    auto& tables = ack.tableInfoList.emplace();
    for (const HashSet& table : OrEmpty(backend.cdn.HashList().list)) tables.push_back({table.tb, table.md5});
    return ack;
}

MockUpAck MockUp(const MockUpReq& request, Backend&) {
    MockUpAck ack;
    ack.pIndex = request.pIndex;
    ack.echo_value = request.mock_up_value;
    return ack;
}

// No handler takes an Account, so none checks a session.
const WebRoute kRoutes[] = {{CoreHash, kReads}, {Version, kReads}, {MockUp, kReads}};

}  // namespace
