/*
 * Feeds text straight into the container that indexes each row by number and by string. The first
 * line is a header: it sets the width of the table and is not stored. The tests check which rows
 * remain, in what order, and what is logged when the text is no table.
 */
#include "data/tables/template_container.h"

#include <gmock/gmock.h>

#include "data/tables/system_tables.h"
#include "tests/support/log_capture.h"

namespace {

using testing::ElementsAre;

template <class Map>
auto KeysOf(const Map& aMap) {
    // Keys are collected in iteration order, so the matchers check the order of the rows as well.
    std::vector<decltype(aMap.begin()->first)> keys;
    for (const auto& [key, row] : aMap) keys.push_back(key);
    return keys;
}

struct PickyRow : uXlTemplate {
    bool ParseTemplate(int, const std::string& astrTID, TextParser&) override { return astrTID != "stop"; }
};

TEST(TemplateContainer, KeepsTableOrderAndTheFirstOfRepeatedKeys) {
    LogCapture log;
    MetaDualTemplateContainer<uGameValue> table;
    table.LoadDataFromText("\t\t\n5\told\tv\n");
    // This load replaces the earlier row. The key xx is no number and becomes 0. The rows 9 b and
    // 4 z each repeat one of their keys and are dropped from both maps, which leaves 9, 0 and 3
    // and two log lines.
    EXPECT_EQ(table.LoadDataFromText("\t\t\n9\tz\t1\nxx\ta\t2\n9\tb\t3\n4\tz\t4\n3\tm\t5\n"), TableLoad::Loaded);

    const auto moved = std::move(table);
    EXPECT_THAT(KeysOf(moved.TemplateIntMap()), ElementsAre(9, 0, 3));
    EXPECT_THAT(KeysOf(moved.TemplateStrMap()), ElementsAre("z", "a", "m"));
    EXPECT_EQ(moved.GetTemplateByInt(9)->ms_value_data, "1");
    EXPECT_EQ(moved.GetTemplateByStr("z"), moved.GetTemplateByInt(9));
    EXPECT_EQ(moved.GetTemplateByStr("old"), nullptr);
    EXPECT_EQ(log.Count("GameValue repeats the key"), 2);
}

TEST(TemplateContainer, BadTextIsLoggedByNameAndEmptiesIt) {
    const struct {
        std::string text;
        TableLoad result;
        std::string logged;
    } cases[] = {
        {"", TableLoad::Missing, "@@ Cannot Found File: "},
        {"a\tb\tc\n1\tk\n", TableLoad::NotATable, "@@ Cannot Parse : a\tb\tc\n1\tk\n"},
        {"a\tb\n1\tk\n", TableLoad::Error, "row 3 has no cell 1"},
    };
    for (const auto& [text, result, logged] : cases) {
        MetaDualTemplateContainer<uGameValue> table;
        // The table is filled first, so that being empty afterwards shows the failed load removed
        // the old row.
        table.LoadDataFromText("a\tb\tc\n5\told\tv\n");
        LogCapture log;
        // In the last case the row type wants a third cell, the cursor runs past the end of row 2,
        // and the message names row 3, cell 1.
        EXPECT_EQ(table.LoadDataFromText(text), result);
        EXPECT_TRUE(table.empty());
        EXPECT_TRUE(log.Has(logged) && log.Has("GameValue")) << logged;
    }

    LogCapture log;
    EXPECT_EQ(MetaDualTemplateContainer<uGameValue>().LoadDataFromText("a\tb\tc\n"), TableLoad::Loaded);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(TemplateContainer, ARejectedRowEndsTheLoad) {
    MetaDualTemplateContainer<PickyRow> table;
    table.LoadDataFromText("a\tb\n1\tx\n2\ty\n3\tstop\n4\tz\n");
    // The refused third row is not stored and row 4 is never reached, but the rows before them
    // stay.
    EXPECT_THAT(KeysOf(table.TemplateIntMap()), ElementsAre(1, 2));
}

TEST(TemplateContainer, SurplusCellsBecomeRecordsOfTheirOwn) {
    std::string text = "\t\t\t\t\t\t\t\n";
    // Each line holds eight cells, as the header does, but this row type reads two, so a line
    // yields four records and 100 lines yield 400.
    for (int i = 0; i < 400; ++i) text += Format("{0}\tw{0}{1}", i, i % 4 == 3 ? "\n" : "\t");
    MetaDualTemplateContainer<uBanName0Template> table;
    table.LoadDataFromText(text);
    ASSERT_EQ(table.size(), 400u);
    for (int i = 0; i < 400; ++i) EXPECT_EQ(table.GetTemplateByInt(i), table.GetTemplateByStr(Format("w{0}", i)));
}

}  // namespace
