/*
 * Opens the developer panels during a real match and reads back what they show. The card list must
 * lay out its buttons five to a row and drop old rows, and the clock must undo the game's speed.
 */
#include "devtools/match/dev_draw_ui.h"
#include "devtools/match/dev_ui.h"
#include "frame/constants_battle.h"
#include "tests/support/battle_test.h"

namespace {

class DevPanelsTest : public BattleTest {
protected:
    /// The shown buttons in each row.
    static std::vector<int> Rows() {
        std::vector<int> rows;
        for (const auto& row : Scenes::Find("DevDraw/Window/List/Rows")->Children()) {
            // A row may keep hidden cards as children, so just the active ones count.
            rows.push_back(static_cast<int>(std::ranges::count_if(
                row->Find("Cards")->Children(), [](const auto& card) { return card->IsActiveSelf(); })));
        }
        return rows;
    }
};

TEST_F(DevPanelsTest, CardsAreListedInRowsOfFiveAndTheClockCountsRealTime) {
    BattleSettings settings = Calm();
    settings.developerTools = true;
    StartMatch(settings);
    ASSERT_TRUE(AwaitFlag(E_UI_FLAG::eUF_DICE));

    Tap("Dev/Draw");
    EXPECT_GE(Rows().size(), 2u) << "the champion's skills";
    const auto draw = Scenes::FindComponent<uDevDrawUI>();
    draw->OnClick_Paladin();
    // Six cards make a full row and a second row of one.
    EXPECT_THAT(Rows(), testing::ElementsAre(5, 1));
    draw->OnClick_Lycan();
    EXPECT_TRUE(Rows().empty());
    draw->OnClick_Minion();
    Step(2);
    Shot("dev_draw_minions");
    draw->Clear();
    EXPECT_TRUE(Rows().empty());

    const auto overlay = Instantiate("battle/dev/prDev");
    overlay->SetActive(true);
    const auto dev = overlay->GetComponent<uDevUI>();
    dev->OnClick_DevSpeed();
    // At triple speed 183 game seconds count as 61 real ones, shown as 01:01. The calls add up:
    // 3539 more at normal speed make 3600, and the minutes start again at the hour.
    dev->UpdatePlayTime(3 * 61);
    EXPECT_EQ(TextOf("prDev/Time"), "Time / 01:01");
    dev->OnClick_DevSpeed();
    dev->UpdatePlayTime(3600 - 61);
    EXPECT_EQ(TextOf("prDev/Time"), "Time / 00:00");
}

}  // namespace
