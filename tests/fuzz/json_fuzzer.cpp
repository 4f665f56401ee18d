/*
 * Tries any text as a list of actor states and as a lobby reply; a JsonError on that first read is
 * an ordinary outcome.
 */
#include <cstdlib>

#include "battle/model/actor_status.h"
#include "net/records/web_records.h"

namespace {

/// What parses must also survive being written and read again.
template <class T>
void Parse(std::string_view text) {
    std::shared_ptr<T> record;
    try {
        record = uJsonParser::Deserialize<T>(text);
    } catch (const JsonError&) {
        return;
    }
    const std::string written = ToJson(record);
    // Stands outside the try, so a JsonError on text the program wrote itself ends the run too.
    if (ToJson(uJsonParser::Deserialize<T>(written)) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Parse<std::vector<std::shared_ptr<uActorStatus>>>(text);
    Parse<LobbyInfoAck>(text);
    return 0;
}
