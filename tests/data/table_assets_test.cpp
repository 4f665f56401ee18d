/*
 * Loads tables from engine resources, once through a coroutine and once by a direct call, and
 * checks that a failed load empties a container that held rows. Start only begins the coroutine,
 * so rows are looked up after Step has run it on.
 */
#include "data/tables/system_tables.h"
#include "data/tables/template_container.h"
#include "tests/support/engine_test.h"

namespace {

struct ScoreRow : MetaTemplate<ScoreRow> {
    bool ParseTemplate(const std::string&, TextParser& aParser) override {
        score = aParser.ReadBlockInt();
        return score >= 0;
    }

    int score = 0;
};

using TableAssets = EngineTest;

TEST_F(TableAssets, LoadsABuiltInTableOrStaysEmpty) {
    MetaDualTemplateContainer<uResPathTemplate> paths;
    Start(paths.CoLoadDataFromAsset("Data_Client/ResPathData"));
    EXPECT_TRUE(paths.empty());
    Step(2);
    EXPECT_NE(paths.GetTemplateByStr("effect_gimmmick_player"), nullptr);

    EXPECT_EQ(paths.LoadDataFromAsset("Data_Client/Nothing"), TableLoad::Missing);
    EXPECT_TRUE(paths.empty());
    EXPECT_TRUE(mLog.Has("Data_Client/Nothing"));
}

TEST_F(TableAssets, LoadsATableWithoutTIDs) {
    AddResources({{"scores.txt", "name\tscore\nann\t3\nann\t4\nbob\t-1\ncy\t5\n"}});
    MetaTemplateContainer<ScoreRow> scores;
    Start(scores.CoLoadData("scores"));
    Step(2);
    // One row survives: the second ann repeats a key, bob's -1 makes ParseTemplate return false,
    // and that ends the load before cy.
    ASSERT_EQ(scores.TemplateMap().size(), 1u);
    EXPECT_EQ(scores.GetTemplate("ann")->score, 3);

    EXPECT_EQ(scores.LoadData("nothing"), TableLoad::Missing);
    EXPECT_TRUE(scores.TemplateMap().empty());
}

}  // namespace
