#include "net/records/cdn_records.h"

#include <map>

std::vector<HashSet> CoreListOf(std::span<const HashSet> list) {
    std::multimap<WebText, const HashSet*> byKey;
    for (const HashSet& entry : list) {
        if (entry.su == 1 && entry.cu == 1) byKey.emplace(entry.tb, &entry);
    }
    std::vector<HashSet> core;
    for (const auto& [key, entry] : byKey) core.push_back(*entry);
    return core;
}
