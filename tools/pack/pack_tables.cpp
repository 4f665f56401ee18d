/*
 * Copies each patched table except the global strings, which PackStrings writes, from the content
 * to the CDN.
 */
#include "data/tables/tables.h"
#include "data/tables/text_parser.h"
#include "platform/core/text.h"
#include "tools/pack/pack.h"

void PackTables(const PackFolders& aFolders) {
    for (const TableInfo& table : PatchedTables::kInfos) {
        if (table.TABLE_KEY == uTempGlobalStr::TABLE.TABLE_KEY) continue;
        const std::string source = Format("{0}/tables/{1}.tsv", aFolders.content, table.TABLE_KEY);
        // Called only for its checks, so a malformed table throws before it is written.
        ReadSourceTable(source, table.cellCount);
        WriteOutput(Format("{0}/tables/{1}.txt", aFolders.cdn, table.TABLE_KEY),
                    WithoutByteOrderMark(ReadSource(source)));
    }
}
