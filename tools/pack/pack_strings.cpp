/*
 * Turns the string sources into the game's string table, and the rows under builtin/ into a JSON
 * resource as well. All files share one table and one run of automatic TIDs.
 */
#include "data/tables/system_tables.h"
#include "data/tables/text_parser.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "tools/pack/pack.h"

namespace {

constexpr int kSourceCellCount = 4;
// Must equal the number of text columns in kHeader, from ko to reserved, because TableLine writes
// one cell for each.
constexpr int kLanguageCount = 11;
constexpr int kKorean = 0;
/// Above every TID that the game asks for by number.
constexpr int kFirstAutomaticTID = 100000;
constexpr std::string_view kBuiltInFolder = "builtin/";
constexpr std::string_view kHeader = "tid\tkey\tko\ten\tzh\tja\tnan\tde\tfr\tru\tes\tpt\treserved\n";

/// A row as the built-in string table holds it.
struct StringRow {
    int TID = 0;
    std::string GSKEY;
    int Order = 0;
    std::array<std::string, kLanguageCount> Str;

    FIELDS(TID, GSKEY, Order, Str);
};

StringRow ReadRow(TextParser& aParser, const std::string& aPath, int& aiNextTID) {
    StringRow row;
    const std::string tid = aParser.ReadBlockString();
    row.GSKEY = aParser.ReadBlockString();
    // The third cell stands in for every language, and the fourth then replaces the Korean text,
    // even when it is empty.
    row.Str.fill(aParser.ReadBlockString());
    row.Str[kKorean] = aParser.ReadBlockString();

    // Rows without a TID get 100000, 100001 and so on across all files, so a new one shifts the
    // automatic numbers after it.
    const std::optional<int> number = tid.empty() ? aiNextTID++ : ParseInt(tid);
    if (!number) throw std::runtime_error(Format("{0}: the TID \"{1}\" is not a number", aPath, tid));
    row.TID = *number;
    return row;
}

std::string TableCell(const std::string& aText) {
    // Quotes matter only at the start of a cell, so a"b stays as it is. A cell "a" is written as
    // """a""", its own quotes doubled inside an added pair.
    const bool plain = !aText.starts_with('"') && aText.find_first_of("\t\r\n") == aText.npos;
    return plain ? aText : '"' + ReplaceAll(aText, "\"", "\"\"") + '"';
}

std::string TableLine(const StringRow& aRow) {
    std::string line = Format("{0}\t{1}", aRow.TID, TableCell(aRow.GSKEY));
    for (const std::string& text : aRow.Str) line += '\t' + TableCell(text);
    return line + '\n';
}

/// The game resolves the escape in table text only, so the built-in rows carry real line breaks.
StringRow Unescaped(StringRow aRow) {
    aRow.GSKEY = ReplaceAll(aRow.GSKEY, "\\n", "\n");
    for (std::string& text : aRow.Str) text = ReplaceAll(text, "\\n", "\n");
    return aRow;
}

}  // namespace

void PackStrings(const PackFolders& aFolders) {
    const std::string folder = aFolders.content + "/strings";
    std::string table(kHeader);
    std::vector<StringRow> builtIn;
    int nextTID = kFirstAutomaticTID;

    for (const std::string& name : Files::List(folder)) {
        if (!name.ends_with(".tsv")) continue;
        const std::string path = folder + "/" + name;
        for (TextParser parser = ReadSourceTable(path, kSourceCellCount); !parser.IsEOF();) {
            StringRow row = ReadRow(parser, path, nextTID);
            // The table line has to be made first, since the row may be moved away below.
            table += TableLine(row);
            // The position among the built-in rows alone, counted from 0 across files.
            row.Order = static_cast<int>(builtIn.size());
            if (name.starts_with(kBuiltInFolder)) builtIn.push_back(Unescaped(std::move(row)));
        }
    }

    WriteOutput(Format("{0}/tables/{1}.txt", aFolders.cdn, uTempGlobalStr::TABLE.TABLE_KEY), table);
    WriteOutput(aFolders.generated + "/string/default_global_string.txt", ToJson(builtIn));
}
