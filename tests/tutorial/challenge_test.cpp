/*
 * Plays the challenge stages against the local battle engine and checks the packet ids and texts
 * it answers with. Enter brings a stage to the first turn; after that a test asks the engine for
 * an answer directly. Passing the answer through Play also feeds it to the client and lets it run
 * out, which is needed before the champion or the minions are checked. An empty answer means that
 * the engine refused the move.
 */
#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "tests/support/battle_test.h"
#include "tutorial/game_event_processor_hc.h"
#include "tutorial/tutorial_in_game.h"
#include "tutorial/tutorial_manager.h"

using enum eSFGModeType;
using testing::ElementsAre;
using testing::HasSubstr;
using Engines = sGameEventProcessor_HC;

namespace {

class ChallengeTest : public BattleTest {
protected:
    static Ref<uChampion> Player() { return sMGRGame::Instance()->GetChampion(0); }

    /// Without guidance, so that the first turn follows the opening by itself.
    void Enter(eSFGModeType mode) {
        // The tutorial has to be initialized before it loads the battle. A failed ASSERT here
        // leaves this helper, not the test that called it.
        sMGRTutorial_InGame::Instance()->Initialize(E_MATCHING_TYPE::eMT_SFG_PILOT);
        sMGRTutorial_InGame::Instance()->Execute_LoadBattle(ToInt(mode), "");
        ASSERT_TRUE(StepUntil([&] { return mLog.Has("WorldScene.openAction"); }, 600));
        ASSERT_TRUE(PlayOut());
        ASSERT_TRUE(PlayOut());
    }

    static uJson_CommonPacket Play(const Engines::Answer& answer) {
        // value() throws on a refused move, so a test cannot go on with an answer that is not
        // there.
        sMGRTutorial_InGame::ProcessJsonPacket(answer.value());
        EXPECT_TRUE(PlayOut());
        return *answer;
    }

    LogCapture mLog;
};

TEST_F(ChallengeTest, ALapStopsOnTheStartCellAndAnOgreEndsTheStage) {
    Enter(eMT_LOWHIGH_V2);
    EXPECT_FALSE(Engines::strLNP_SUMMON(eMT_LOWHIGH_V2, 1, 1));
    // Names the V1 stage while V2 is being played, and is refused.
    EXPECT_FALSE(Engines::strLNP_SKILL(eMT_LOWHIGH_V1, 100, 1));
    EXPECT_THAT(Play(Engines::strLNP_DICE_CAST(eMT_LOWHIGH_V2, 0, 4)).ids, ElementsAre(62, 63, 221, 52, 57));
    EXPECT_THAT(Play(Engines::strLNP_SKILL(eMT_LOWHIGH_V2, 100, 6)).ids, ElementsAre(85, 111, 117, 116, 112, 57));

    // From here on the answers are read without Play, so the engine moves ahead while the client
    // stays where it was.
    const auto lost = Engines::strLNP_END_OF_TURN(eMT_LOWHIGH_V2).value();
    EXPECT_THAT(lost.ids, ElementsAre(100, 107, 1010));
    EXPECT_THAT(lost.packets[0], HasSubstr(R"("defender_stat":{"type":1,"oid":5,"hp":35,"cellpos":6,"eff":64})"));

    EXPECT_THAT(Engines::strLNP_DICE_CAST(eMT_LOWHIGH_V2, 0, 3)->ids, ElementsAre(62, 63, 221, 52, 57));
    const auto won = Engines::strLNP_DICE_CAST(eMT_LOWHIGH_V2, 0, 6).value();
    EXPECT_THAT(won.ids, ElementsAre(62, 63, 111, 117, 117, 117, 117, 112, 108, 221, 1010));
    // The call passes 6, but the packet reports a step of 4 with no move left: the lap ends the
    // move early.
    EXPECT_EQ(won.packets[1], R"({"actor_guid":0,"pos":6,"step":4,"left_move":0})");
}

TEST_F(ChallengeTest, TheMeteorSparesBushesAndItsVictimsComeBackAsCards) {
    Enter(eMT_BUSHSUMMON_V1);
    Play(Engines::strLNP_SKILL(eMT_BUSHSUMMON_V1, 1, 1));
    Play(Engines::strLNP_SUMMON(eMT_BUSHSUMMON_V1, 2, 1));
    Play(Engines::strLNP_SUMMON(eMT_BUSHSUMMON_V1, 3, 2));
    Play(Engines::strLNP_SUMMON(eMT_BUSHSUMMON_V1, 4, 3));
    Play(Engines::strLNP_DICE_CAST(eMT_BUSHSUMMON_V1, 0, 2));
    // Read from the client's champion, which is why each move above went through Play.
    EXPECT_EQ(Player()->Mp(), 1);

    const auto struck = Play(Engines::strLNP_END_OF_TURN(eMT_BUSHSUMMON_V1));
    EXPECT_THAT(struck.ids,
                ElementsAre(50, 111, 115, 117, 117, 106, 115, 117, 112, 85, 108, 85, 50, 51, 51, 51, 57, 60));
    // Three minions were summoned and two are listed here, which leaves one on the board. Index 10
    // is also the place of id 108 in the list above.
    EXPECT_EQ(struck.packets[10], R"({"minions":[{"minion_id":1002,"recv_gold":0},{"minion_id":1003,"recv_gold":0}]})");
    EXPECT_EQ(Player()->Hp(), 30);
    EXPECT_EQ(Player()->Mp(), 6);
    EXPECT_EQ(Player()->CardCount(), 4);

    // In a bush only the weasel hurts.
    Play(Engines::strLNP_DICE_CAST(eMT_BUSHSUMMON_V1, 0, 2));
    EXPECT_THAT(Play(Engines::strLNP_END_OF_TURN(eMT_BUSHSUMMON_V1)).ids,
                ElementsAre(100, 108, 50, 111, 112, 85, 50, 60));
    // The second turn costs 2 of the 30 points that the meteor had left untouched.
    EXPECT_EQ(Player()->Hp(), 28);
    EXPECT_EQ(sMGRCardWorld::Instance()->GetMinionCount(0), 1);
}

TEST_F(ChallengeTest, TheDevelopersStageOnlyEndsTurnsAndStrayPartsAreRefused) {
    Enter(eMT_DEVTEST);
    EXPECT_EQ(Player()->CardCount(), 3);
    // Ending the turn is the move this stage accepts, so a roll is refused, as is a mode number
    // outside the known stages.
    EXPECT_FALSE(Engines::strLNP_DICE_CAST(eMT_DEVTEST, 1, 0));
    EXPECT_FALSE(Engines::strLNP_IM_READY(static_cast<eSFGModeType>(7)));
    EXPECT_EQ(Play(Engines::strLNP_END_OF_TURN(eMT_DEVTEST)).ids.back(), 60);
    EXPECT_EQ(Player()->Hp(), 30);

    // In the sequences above, 106, 115 and 117 come between a 111 and a 112. Fed here without
    // either, the three packets log the complaint twice.
    Feed(R"(106 {}
            115 {"cells":[1]}
            117 {"dmg":1})");
    EXPECT_EQ(mLog.Count("Do~End 아닌데 SKILL_"), 2);
}

}  // namespace
