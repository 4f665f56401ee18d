/*
 * Hashes the tables as they lie in the CDN folder, so PackTables and PackStrings must have written
 * them first.
 */
#include "data/tables/tables.h"
#include "net/records/cdn_records.h"
#include "platform/core/md5.h"
#include "platform/core/text.h"
#include "tools/pack/pack.h"

namespace {

/// Texts do not bear on play, so they stay out of the core hash.
bool IsUsedByServer(const TableInfo& aTable) {
    return aTable.TABLE_KEY != uTempGlobalStr::TABLE.TABLE_KEY && aTable.TABLE_KEY != uTOSTemplate::TABLE.TABLE_KEY;
}

}  // namespace

void PackHashList(const PackFolders& aFolders) {
    std::vector<HashSet> list;
    for (const TableInfo& table : PatchedTables::kInfos) {
        const std::string text = ReadSource(Format("{0}/tables/{1}.txt", aFolders.cdn, table.TABLE_KEY));
        list.push_back({.tb = std::string(table.TABLE_KEY), .md5 = Md5Hex(text), .su = IsUsedByServer(table), .cu = 1});
    }

    std::string joined;
    // The core hash is the MD5 of the tables' hex digests strung together, so it changes with
    // their order as well as their content. Each md5 was set above, so it can be dereferenced.
    for (const HashSet& table : CoreListOf(list)) joined += *table.md5;
    WriteOutput(aFolders.cdn + "/hashlist.json", ToJson(HashPack{.list = list, .ch = Md5Hex(joined)}));
}
