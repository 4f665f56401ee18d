/*
 * Defines how each kind of column turns a cell into a field. Every overload consumes exactly one
 * cell, which keeps ReadColumns in step with the file.
 */
#include "data/tables/columns.h"

#include "data/tables/reward_string.h"
#include "platform/core/text.h"

void ReadColumn(TextParser& aParser, int& aField) {
    aField = aParser.ReadBlockInt();
}

void ReadColumn(TextParser& aParser, std::string& aField) {
    aField = aParser.ReadBlockString();
}

void ReadColumn(TextParser& aParser, std::vector<RewardStrData>& aField) {
    std::string text;
    ReadColumn(aParser, Multiline{text});
    aField = ParseRewardString(text);
}

// The space after \n belongs to the pattern and is dropped with it; a \n without that space stays
// as written.
void ReadColumn(TextParser& aParser, Multiline aColumn) {
    aColumn.field = ReplaceAll(aParser.ReadBlockString(), "\\n ", aColumn.lineBreak);
}

void ReadColumn(TextParser& aParser, CardText aColumn) {
    aColumn.field = ReplaceAll(aParser.ReadBlockString(), "\\n", "\n");
}

// "a.b" gives bundle "a" and asset "b". Pieces after a second dot are ignored.
void ReadColumn(TextParser& aParser, AssetPair aColumn) {
    const std::string cell = aParser.ReadBlockString();
    const auto pieces = Split(cell, '.');
    aColumn.bundle = pieces[0];
    aColumn.asset = pieces.size() > 1 ? std::optional<std::string>(pieces[1]) : std::nullopt;
}

// The three truth rules differ outside 0 and 1: 2 is true, false, true in the order defined here,
// and -1 is false, false, true.
void ReadColumn(TextParser& aParser, TrueAboveZero aColumn) {
    aColumn.field = aParser.ReadBlockInt() > 0;
}

void ReadColumn(TextParser& aParser, TrueAtOne aColumn) {
    aColumn.field = aParser.ReadBlockInt() == 1;
}

void ReadColumn(TextParser& aParser, TrueUnlessZero aColumn) {
    aColumn.field = aParser.ReadBlockInt() != 0;
}
