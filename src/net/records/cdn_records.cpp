/*
 * Builds the address record for one host, writes such a record as file text, and picks the core
 * entries out of a hash list.
 */
#include "net/records/cdn_records.h"

#include <map>

#include "platform/core/json.h"

ConnectingInfo ConnectingInfoAt(const std::string& host) {
    ConnectingInfo info;
    info.wu = host;
    info.nbl = host + "/banners/notice.json";
    info.ebl = host + "/banners/event.json";
    info.st = host + "/tables/";
    info.hl = host + "/hashlist.json";
    info.cd = host + "/bundles/";
    info.ll = host + "/loading.json";
    return info;
}

std::string ConnectingInfoFile(const ConnectingInfo& info) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    return std::string(kByteOrderMark) + ToJson(info);
}

std::vector<HashSet> CoreListOf(std::span<const HashSet> list) {
    // Sorts by key and keeps duplicates in list order: keys b, a, b come out as a, b, b. The order
    // matters, as the core hash covers joined texts.
    std::multimap<WebText, const HashSet*> byKey;
    for (const HashSet& entry : list) {
        if (entry.su == 1 && entry.cu == 1) byKey.emplace(entry.tb, &entry);
    }
    std::vector<HashSet> core;
    for (const auto& [key, entry] : byKey) core.push_back(*entry);
    return core;
}
