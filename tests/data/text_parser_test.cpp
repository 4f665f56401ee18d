/*
 * Follows text through the parser: cut into cells, converted to values, then read by a cursor that
 * the Read calls without arguments share and move on. SetString reports whether the rows have
 * equal width, and the cells stay readable even when they do not.
 */
#include "data/tables/text_parser.h"

#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows CellsOf(const TextParser& aParser) {
    Rows rows(aParser.LineCount());
    for (int line = 0; line < aParser.LineCount(); ++line) {
        for (int cell = 0; cell < aParser.CellCount(line); ++cell) {
            // Reading by line and cell works on a const parser, so it leaves the cursor alone.
            rows[line].push_back(aParser.ReadBlockString(line, cell));
        }
    }
    return rows;
}

TEST(TextParser, CutsTextIntoCells) {
    const struct {
        std::string text;
        Rows rows;
        bool isTable = true;
    } cases[] = {
        {"a\tb\r\nc\td\re\tf\ng\t\n", {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", ""}}},
        {"\t", {{"", ""}}},
        {"\"a\tb\nc\"\t\"\"\n1\t2", {{"a\tb\r\nc", ""}, {"1", "2"}}},
        {"\"say \"\"hi\"\"\"\t5\" nail", {{"say \"hi\"", "5\" nail"}}},
        {"\"a\"b\tc\"\td", {{"ab\tc", "d"}}},
        {"a\t\"open", {{"a", "open"}}},
        {"a\n\"", {{"a"}}},
        {"", {}, false},
        {"a\n\nb", {{"a"}, {}, {"b"}}, false},
        {"a\n\n", {{"a"}}},
        {"a\tb\r\n\r\n\n", {{"a", "b"}}},
        {"\n", {}, false},
        {"a\nb\tc", {{"a"}, {"b", "c"}}, false},
    };
    TextParser parser;
    for (const auto& [text, rows, isTable] : cases) {
        EXPECT_EQ(parser.SetString(text), isTable) << text;
        EXPECT_EQ(CellsOf(parser), rows) << text;
    }
}

TEST(TextParser, ParsesWholeCellsOrGivesZero) {
    TextParser parser;
    ASSERT_TRUE(parser.SetString("12x\t1.5\t2147483648\t\t +7 \t-2147483648\t5000000000\t1.5\tx\t tRUE \t1"));
    // A number must fill its cell apart from outer spaces, so 12x gives 0, as does 2147483648, one
    // above the largest int.
    for (const int expected : {0, 0, 0, 0, 7, INT32_MIN}) EXPECT_EQ(parser.ReadBlockInt(), expected);
    EXPECT_EQ(parser.ReadBlockLong(), 5'000'000'000);
    EXPECT_EQ(parser.ReadBlockFloat(), 1.5f);
    EXPECT_EQ(parser.ReadBlockFloat(), 0);
    EXPECT_TRUE(parser.ReadBlockBool());
    EXPECT_FALSE(parser.ReadBlockBool());
}

TEST(TextParser, CursorRunsAcrossRowsToTheEnd) {
    TextParser parser;
    // With no text set, reading gives an empty string; reading past the end of a text throws
    // instead.
    EXPECT_EQ(parser.ReadBlockString(), "");

    const TempFolder folder;
    // The file starts with a byte order mark. It must go before the cells are cut, or the quote
    // would not be the first character of its cell.
    ASSERT_TRUE(Files::Write(folder / "t.txt", "\xEF\xBB\xBF\"a\"\tb\nc\td\n"));
    ASSERT_TRUE(parser.SetTextFile(folder / "t.txt"));
    EXPECT_EQ(parser.ReadBlockString(), "a");
    // Skips cell b, so the next read carries on in the second row.
    parser.ShiftToNextText();
    parser.CheckEOF();
    EXPECT_EQ(parser.ReadBlockString(), "c");
    EXPECT_FALSE(parser.IsEOF());
    EXPECT_EQ(parser.ReadBlockString(), "d");
    EXPECT_TRUE(parser.IsEOF());
    EXPECT_THROW(parser.ReadBlockString(), TableError);

    EXPECT_FALSE(parser.SetTextFile(folder / "missing.txt"));
    EXPECT_FALSE(parser.IsEOF());
}

}  // namespace
