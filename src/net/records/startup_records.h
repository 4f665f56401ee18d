// The version and core-hash checks that come before the login.
#pragma once

#include "net/records/web_record.h"

// Asks for the server's table hashes and core hash by the client's major version. Both requests
// build on `ReqBase` instead of `PlayerReq`, so they carry no `vid`.
struct ServerTableInfo {
    WebText stable_name = {};  ///< The table's key.
    WebText md5 = {};

    FIELDS(stable_name, md5);
};

struct VersionAck {
    using tableInfo = ServerTableInfo;

    // Copied when the record is made, so a later `SetApplicationKey` does not change it.
    WebText appId = ApplicationKey();
    WebList<tableInfo> tableInfoList = {};
    WebText coreHash = {};

    FIELDS(appId, tableInfoList, coreHash);
};

struct VersionReq : WebRequest<VersionReq, VersionAck, ReqBase> {
    static constexpr std::string_view kName = "VersionReq";

    WebText majorVersion = {};

    FIELDS_AFTER(ReqBase, majorVersion);
};

struct CoreHashAck {
    WebText coreHash = {};

    FIELDS(coreHash);
};

struct CoreHashReq : WebRequest<CoreHashReq, CoreHashAck, ReqBase> {
    static constexpr std::string_view kName = "CoreHashReq";

    WebText majorVersion = {};

    FIELDS_AFTER(ReqBase, majorVersion);
};
