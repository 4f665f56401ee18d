/*
 * Reads string rows as JSON from the built-in resource, or as table text from the cache. Both ways
 * log a failure and return an empty vector, which LoadExplicit takes as the sign to keep its
 * present rows.
 */
#include "frame/strings/global_string_loader.h"

#include "data/static_table.h"
#include "data/tables/text_parser.h"
#include "platform/core/json.h"

namespace {

constexpr std::string_view kBlankError = "@@ Error : Global string csv is blank";
constexpr std::string_view kUnreadableError = "@@ Error : Global string is unreadable : {0}";

std::string ReadText(TextParser& parser) {
    // The table writes a line break as two characters, a backslash and an n, which become one real
    // line break here.
    return ReplaceAll(parser.ReadBlockString(), "\\n", "\n");
}

std::vector<uStrPackCore> ReadRows(std::string_view text) {
    TextParser parser;
    if (!parser.SetString(text)) throw TableError("it is no table");
    std::vector<uStrPackCore> rows;
    // The first line is skipped and gives no row.
    for (parser.JumpLine(); !parser.IsEOF();) {
        uStrPackCore& row = rows.emplace_back();
        row.TID = parser.ReadBlockInt();
        row.GSKEY = ReadText(parser);
        // Str already has eLM_MAX entries, which is 11, so a row takes 13 blocks: the TID, the key
        // and one text per language in enum order. A language added to the enum widens the row
        // that is expected here.
        for (std::string& column : row.Str) column = ReadText(parser);
    }
    if (rows.empty()) throw TableError("it has no rows");
    return rows;
}

}  // namespace

std::vector<uStrPackCore> sMGRGlobalString_Loader::LoadAllResources_rsc() {
    const auto text = Resources::LoadText(STRNG_DB_RSCNAME);
    if (!text) {
        Debug::LogError(kBlankError);
        Debug::LogError("### Error :  file not found.");
        return {};
    }
    try {
        return FromJson<std::vector<uStrPackCore>>(*text);
    } catch (const JsonError& error) {
        Debug::LogError(Format(kUnreadableError, error.what()));
        return {};
    }
}

std::vector<uStrPackCore> sMGRGlobalString_Loader::LoadAllResources_normal() {
    const std::string text = StaticTable::LoadFromCacher(uTempGlobalStr::TABLE).value_or("");
    if (text.empty()) {
        Debug::LogError(kBlankError);
        return {};
    }
    try {
        return ReadRows(text);
    } catch (const TableError& error) {
        Debug::LogError(Format(kUnreadableError, error.what()));
        return {};
    }
}
