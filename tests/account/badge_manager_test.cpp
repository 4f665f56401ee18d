/*
 * Tests the tree of badge counts, in which values set on leaves light the groups above them. Seen
 * marks and lists of ids are kept in the preferences, so the tests clear and rebuild the tree to
 * play a later run.
 */
#include "account/badges/badge_manager.h"

#include "platform/app/preferences.h"
#include "tests/support/engine_test.h"

namespace {

using enum BADGE_TYPE;

class BadgeTree : public EngineTest {
protected:
    /// As in a later run.
    void Rebuild() {
        badges.Clear();
        // The first value brings the tree to life; being 0, it lights nothing.
        badges.SetBadgeValue(BATTLE_POST, 0);
    }

    uBadgeManager badges;
};

TEST_F(BadgeTree, NothingCountsBeforeTheFirstValueOrWithoutABadge) {
    badges.AddValue(EVENT, 1);
    badges.ApplyList(EVENT);
    EXPECT_FALSE(badges.GetArrayBadge(EVENT));
    EXPECT_FALSE(Preferences::HasKey("EVENT"));

    // NAVI_MART is a group: its count comes from its children, so a value set on it is ignored.
    for (const BADGE_TYPE type : {MISSION_QUEST, EVENT_DUMMY, EVENT, NAVI_MART}) {
        badges.SetBadgeValue(type, 3);
        EXPECT_EQ(badges.GetBadgeCount(type), 0) << EnumName(type);
    }
}

TEST_F(BadgeTree, AGroupCountsItsLitChildren) {
    badges.SetBadgeValue(BATTLE_POST, 5);
    EXPECT_EQ(badges.GetBadgeCount(NAVI_BATTLE), 1);
    badges.SetBadgeValue(MISSION_ACHIEVE, 2);
    badges.SetBadgeValue(RANK_CHALLENGER, 2);
    EXPECT_EQ(badges.GetBadgeCount(NAVI_BATTLE), 2);

    badges.AddValue(DISPLAY_CHAMPION, 3);
    EXPECT_EQ(badges.GetBadgeCount(DISPLAY_CHAMP_TAB), 1);
    EXPECT_EQ(badges.GetBadgeCount(NAVI_CHAMPION_DISPLAY), 2);

    badges.SetBadgeValue(MART_CARD_DAILY, 1);
    badges.SetBadgeValue(MART_CARD_FREECARDPACK, 2);
    // Two lit children count 2, not the sum 3; one group above, the lit MART_CARD counts 1.
    EXPECT_EQ(badges.GetBadgeCount(MART_CARD), 2);
    EXPECT_EQ(badges.GetBadgeCount(NAVI_MART), 1);
}

TEST_F(BadgeTree, ASeenMarkStaysHiddenUntilTheLocalDataGoes) {
    Rebuild();
    // With no count to hide, no mark is stored.
    badges.HideBadge(RANK_CHALLENGER);
    EXPECT_FALSE(Preferences::HasKey("RANK_CHALLENGER"));

    badges.SetBadgeValue(RANK_CHALLENGER, 7);
    badges.HideBadge(RANK_CHALLENGER);
    EXPECT_EQ(Preferences::GetInt("RANK_CHALLENGER"), -1009);
    Rebuild();
    badges.SetBadgeValue(RANK_CHALLENGER, 9);
    EXPECT_EQ(badges.GetBadgeCount(BATTLE_RANK), 0);

    badges.ClearLocalData();
    // The value 9 was kept under the mark.
    EXPECT_EQ(badges.GetBadgeCount(RANK_CHALLENGER), 9);
}

TEST_F(BadgeTree, AListChangesOnApplyAndOutlastsTheTree) {
    Rebuild();
    const auto list = badges.GetArrayBadge(DECKEDIT_MINION);
    for (const int id : {3, 5, 9, 5}) list->Add(id);
    // Waits for Apply, so 5 is still there; its second Add counted for nothing.
    list->Remove(5);
    list->RefreshList(std::nullopt);
    EXPECT_TRUE(list->IsContains(5));
    EXPECT_EQ(list->ActiveCnt(), 3);

    list->Apply();
    badges.HideBadge(DECKEDIT_MINION);
    EXPECT_EQ(Preferences::GetString("DECKEDIT_MINION"), "[3,9]");

    Rebuild();
    // Keeps only ids in both lists: 9 goes, 4 is not added.
    badges.GetArrayBadge(DECKEDIT_MINION)->RefreshList(std::vector{3, 4});
    badges.ApplyList(DECKEDIT_MINION);
    EXPECT_EQ(Preferences::GetString("DECKEDIT_MINION"), "[3]");

    // One bad element discards the whole list.
    for (const char* damaged : {"[1,", "{}", R"([1,"x"])"}) {
        Preferences::SetString("DECKEDIT_MINION", damaged);
        Rebuild();
        EXPECT_EQ(badges.GetBadgeCount(DECKEDIT_MINION), 0) << damaged;
    }
}

}  // namespace
