/*
 * Keeps the unanswered saves as one JSON list in a single file, with no copy in memory between
 * calls. Keep and Forget read the whole list, change it and write it back, while Of only filters
 * what it has read. New entries go to the end, and that order is the age that Of promises.
 */
#include "net/web/kept_requests.h"

#include "frame/log/debug.h"
#include "platform/app/device.h"
#include "platform/core/files.h"

// A key that is kept already moves to the end with its new request: with A and B kept, keeping A
// again leaves B, A.
void KeptRequests::Keep(std::string_view aKey, const ReqBase& aRequest) {
    const auto* save = dynamic_cast<const BuildDeckReq*>(&aRequest);
    if (!save || aKey.empty()) return;
    std::vector<Entry> entries = Read();
    std::erase_if(entries, [aKey](const Entry& entry) { return entry.key == aKey; });
    entries.push_back({std::string(aKey), *save});
    Write(entries);
}

// An unknown key costs a read but no write.
void KeptRequests::Forget(std::string_view aKey) {
    std::vector<Entry> entries = Read();
    if (std::erase_if(entries, [aKey](const Entry& entry) { return entry.key == aKey; }) > 0) Write(entries);
}

// An account id that is not set matches nothing, not even a save without one.
std::vector<KeptRequests::Entry> KeptRequests::Of(const WebText& aVid) {
    std::vector<Entry> entries = Read();
    std::erase_if(entries, [&aVid](const Entry& entry) { return !aVid || entry.request.vid != aVid; });
    return entries;
}

std::string KeptRequests::File() {
    return Device::PersistentFolder() + "/kept_requests.json";
}

// Text that does not parse is logged and counts as an empty list. Entries dropped here stay in the
// file until the next Write.
std::vector<KeptRequests::Entry> KeptRequests::Read() {
    const auto text = Files::Read(File());
    if (!text) return {};
    std::vector<Entry> entries;
    try {
        entries = FromJson<std::vector<Entry>>(*text);
    } catch (const JsonError& error) {
        Debug::LogError(Format("@@ Error : the kept requests cannot be read : {0}", error.what()));
        return {};
    }
    // Without its key a save would go out under a new one at every sign-in, and never be forgotten.
    if (std::erase_if(entries, [](const Entry& entry) { return entry.key.empty(); }) > 0)
        Debug::LogError("@@ Error : a kept request without its key is dropped");
    return entries;
}

// An empty list removes the file, and one that was not there counts as success. Callers are not
// told of a failure.
void KeptRequests::Write(const std::vector<Entry>& aEntries) {
    // A kept save is the player's own work, and nothing can download it again.
    const bool written = aEntries.empty() ? Files::Remove(File()) || !Files::Exists(File())
                                          : Files::Write(File(), ToJson(aEntries), {.durable = true});
    if (!written) Debug::LogError("@@ Error : the kept requests cannot be written");
}
