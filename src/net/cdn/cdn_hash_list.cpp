/*
 * Fetches the CDN's list of table hashes and answers lookups of a table's hash from it. `Init`
 * waits for the download and the parse, so lookups belong after it.
 */
#include "net/cdn/cdn_hash_list.h"

#include "net/cdn/connecting_info.h"
#include "platform/io/http_request.h"

namespace {

/// An entry for each of a few dozen tables.
constexpr HttpLimit kListLimit = {.bytes = 256 << 10};

}  // namespace

Routine sCdnHashList::Init() {
    const std::string url = OrEmpty(sConnectingInfo::HashListUrl());
    // Without an address nothing is requested, and the list stays as it was.
    if (!url.empty()) co_await Instance()->StartRoutine(CoGetCdnHashList(url));
}

Routine sCdnHashList::CoGetCdnHashList(std::string astrUrl) {
    Debug::LogToFilterTime("=== Get CDN Hash List init " + astrUrl, "InitStep");
    const HttpRequest request = HttpRequest::Get(astrUrl, {}, kListLimit);
    co_await request;
    // Failures are only logged: the routine still ends normally, and whoever awaits it is not
    // told.
    if (request.HasError()) {
        Debug::LogError("  Download CSV fail : " + astrUrl);
    } else if (request.Body().empty()) {
        Debug::LogError(" WWW is empty: " + astrUrl);
    } else if (_load_cdn_hash_list(request.Body())) {
        Debug::LogToFilter(Format(" Done : Get CDN Hash  {0} CoreHash : {1}", astrUrl, mHashPack.ch), "ConInfo");
    }
    Debug::LogToFilterTime("=== Done ", "InitStep");
}

bool sCdnHashList::_load_cdn_hash_list(std::string_view aText) {
    try {
        auto pack = FromJson<HashPack>(aText);
        // Caught below, so a missing list ends like malformed JSON.
        if (!pack.list) throw JsonError("it has no \"list\"");
        // Made before the move, while `pack` still holds the list; if this throws, `mHashPack`
        // keeps its old content.
        mCoreList = CoreListOf(*pack.list);
        mHashPack = std::move(pack);
        return true;
    } catch (const std::exception& error) {
        // Also an allocation that failed: the list stays unread, as for any other bad list.
        Debug::LogError(Format("@@ Error : CDN hash list is invalid : {0}", error.what()));
        return false;
    }
}

WebText sCdnHashList::Get_CDN_Hash(std::string_view aTableKey) {
    // The first entry with the key wins.
    for (const HashSet& entry : OrEmpty(mHashPack.list)) {
        if (entry.tb == aTableKey) return entry.md5;
    }
    return std::nullopt;
}
