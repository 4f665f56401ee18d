/*
 * Feeds a running match with lines as the server sends them, a number and mostly some JSON, and
 * checks both sides of the game. The model mostly changes by the time Feed returns, while the
 * board and the opponent's hand follow as the queue plays. Tests therefore check once after Feed
 * and again after PlayOut. The rest covers broken records, a result request that fails and the
 * hands after the mulligan.
 */
#include "battle/event_manager.h"
#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battle/processor/game_event_processor.h"
#include "battleview/actors/champ_control.h"
#include "battleview/actors/minion_control.h"
#include "battleview/board/world_manager.h"
#include "battleview/cards/card.h"
#include "battleview/hud/game_ui_manager.h"
#include "data/tables/card_tables.h"
#include "tests/support/battle_test.h"

namespace {

using testing::ElementsAre;

constexpr int kMe = 0, kEnemy = 1;
constexpr int kWarCry = 10001020, kBrace = 10001080;

Ref<uChampion> Champion(int user) {
    return sMGRGame::Instance()->GetChampion(user);
}
Ref<sMGRGameUI> UI() {
    return sMGRGame::Instance()->UI();
}
int Queued() {
    return sMGREvent::Instance()->GetEventCount();
}
std::vector<int> Hand(int user) {
    std::vector<int> cids;
    // An empty slot is written as 0, so the cards behind it keep their positions and two hands can
    // be compared slot by slot.
    for (const auto& card : Champion(user)->GetHandCardList()) cids.push_back(card ? card->CID() : 0);
    return cids;
}

/// The player's first turn, with the dice still to be rolled.
class OnlineEventsTest : public BattleTest {
protected:
    void SetUp() override {
        StartMatch();
        ASSERT_TRUE(AwaitFlag(E_UI_FLAG::eUF_DICE));
        // The events of the opening must be played out first, or Queued would count them along
        // with those a test feeds.
        ASSERT_TRUE(PlayOut());
        // The fed lines name user 0 as the player, so they would mean the wrong side if the seats
        // were swapped.
        ASSERT_EQ(sMGRGame::Instance()->PlayerUserID(), kMe);
    }
    static bool ReachesLobby() {
        return StepUntil([] { return Scenes::CurrentName() == DF_SCENE_NAME::TOSS; });
    }
};

TEST_F(OnlineEventsTest, AWholeTurnChangesTheModelAtOnceAndTheBoardInOrder) {
    const auto world = sMGRWorld::Instance();
    const auto walker = world->GetChampControl(kEnemy);
    // Taken before the feed; the one more is card 900, which the opponent draws and then spends on
    // the minion.
    const int fullHand = Champion(kEnemy)->CardCount() + 1;
    Feed(R"(50 {"turn_guid":1,"acc_turn":2,"max_mana":9,"curr_mana":[3,3],"curr_pos":[1000,1000]}
            51 {"actor_guid":1,"cid":900}
            62 {"actor_guid":1,"dice_value":3}
            63 {"actor_guid":1,"pos":1000,"step":3,"left_move":0}
            71 {"actor_guid":1,"stat":{"type":1,"oid":500,"hp":3,"cellpos":6},"cstat":{"cid":900,"tid":20010010}}
            72 {}
            100 {"defender_attack_flag":1,"attacker_stat":{"type":2,"oid":0,"hp":9},"defender_stat":{"type":1,"oid":500,"hp":0}}
            108 {"minions":[{"minion_id":500,"recv_gold":1}],"stats":[{"type":2,"oid":0,"gold":44}]})");
    // From here to the dead minion the model already shows the end of the turn: three steps from
    // 1000 lead to cell 8, and hp and gold are those of the last lines.
    EXPECT_EQ(Champion(kEnemy)->CellID(), 8);
    EXPECT_EQ(Champion(kMe)->Hp(), 9);
    EXPECT_EQ(Champion(kMe)->Gold(), 44);
    EXPECT_TRUE(sMGRCardWorld::Instance()->GetMinionByUID(500)->IsDead());
    EXPECT_TRUE(sMGRGame::Instance()->CheckPlayerTurn());
    EXPECT_EQ(walker->CellID(), 1000);

    ASSERT_TRUE(StepUntil([&] { return walker->CellID() == 8; }));
    // The opponent's hand follows the show too: 900 is still held when the walk ends and leaves
    // once the minion stands on the board.
    EXPECT_EQ(Champion(kEnemy)->CardCount(), fullHand);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(world->GetMinionControlByUID(500)); }));
    EXPECT_EQ(Champion(kEnemy)->CardCount(), fullHand - 1);
    ASSERT_TRUE(PlayOut());
    // The dead minion stays in the model, marked as dead, until its death has been shown; only
    // then is it gone from both sides.
    EXPECT_FALSE(world->GetMinionControlByUID(500));
    EXPECT_FALSE(sMGRCardWorld::Instance()->GetMinionByUID(500));
    EXPECT_EQ(sMGRGame::Instance()->TurnUserID(), kEnemy);
}

TEST_F(OnlineEventsTest, ThePlayersCardLeavesOnArrivalAndTheOpponentsDrawFollowsTheSkill) {
    const int used = Hand(kMe).front();
    Feed(R"(111 {"type":2,"oid":0,"skill_id":10002030,"cstat":{"tid":10002030,"cid":)" + ToText(used) + R"(}}
            121 {"actor_guid":1,"cid":901}
            106
            121 {"actor_guid":1,"cid":902}
            112
            112)");
    EXPECT_FALSE(Champion(kMe)->GetCardToCID(used));
    // The lines from 111 to 112 make one event and the two draws between them one each, which
    // gives 3. The second 112 closes nothing and adds nothing.
    EXPECT_EQ(Queued(), 3);
    ASSERT_TRUE(PlayOut());
    const std::vector<int> hand = Hand(kEnemy);
    EXPECT_THAT(std::vector(hand.end() - 2, hand.end()), ElementsAre(901, 902));
}

TEST_F(OnlineEventsTest, AChampionsSkillWithoutItsCardTakesNoCardAndStillPlays) {
    const std::vector<int> mine = Hand(kMe), theirs = Hand(kEnemy);
    // Neither skill has a cstat, so no card is named that could leave a hand. Each pair of 111 and
    // 112 still makes one event.
    Feed(R"(111 {"type":2,"oid":0,"skill_id":10002030}
            112
            111 {"type":2,"oid":1,"skill_id":10001010}
            112)");
    EXPECT_EQ(Queued(), 2);
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(Hand(kMe), mine);
    EXPECT_EQ(Hand(kEnemy), theirs);
}

TEST_F(OnlineEventsTest, APartWithNoResultToJoinShowsItsBox) {
    // 117, 106 and 124 are parts of a result that an earlier line has to open. Sent alone, each
    // raises a box that names the part.
    const std::pair<const char*, const char*> cases[] = {
        {"117 {}", "Do~End 아닌데 SKILL_DMG 받음"},     {"74 {\"skill_id\":10900001}\n121 {}", ""},
        {"106", "Do~End 아닌데 SKILL_COMMA 받음"},      {"71 {\"skill_id\":1,\"stat\":{}}\n106", ""},
        {"124 {}", "Do~End 아닌데 SKILL_GIMMICK 받음"}, {"71 {}\n117 {}", ""},
    };
    for (const auto& [lines, box] : cases) {
        Feed(lines);
        EXPECT_EQ(BoxText(), box) << lines;
        // A box left open would be read again as the answer to the next case.
        sMGRSystem::Instance()->ClearPopup();
    }
    // The results opened above are never closed by a line of their own, so none of them becomes an
    // event.
    EXPECT_EQ(Queued(), 0);
}

TEST_F(OnlineEventsTest, AnExchangedCardKeepsItsSlot) {
    std::vector<int> hand = Hand(kMe);
    // add_cid goes by slot: the 0 leaves the first card alone, and 903 takes the second slot,
    // which del_cid has just freed.
    Feed(R"(43 {"actor_guid":0,"add_cid":[0,903],"del_cid":[)" + ToText(hand[1]) + "]}");
    ASSERT_TRUE(PlayOut());
    hand[1] = 903;
    EXPECT_EQ(Hand(kMe), hand);
}

TEST_F(OnlineEventsTest, ACardChangesOnlyToAKnownCard) {
    const int cid = Hand(kMe)[0];
    // Looked up anew at each call, since a change keeps the card's cid but gives it another
    // template.
    const auto face = [&] { return Champion(kMe)->GetCardToCID(cid)->CardTemplate(); };
    ASSERT_TRUE(face());
    // The target must differ from the card that was dealt, or the last check would pass without a
    // change.
    const int before = face()->miTID, after = before == kWarCry ? kBrace : kWarCry;
    // The text stops after a comma on purpose: each ending below adds the last key and closes the
    // object and the list.
    const std::string change = Format(R"(402 [{{"actor":0,"cid":{0},"card_src":{1},)", cid, before);
    // The first ending misspells the key, so no new card arrives although its number is a known
    // one. The second has the right key but names 99, which is no card.
    for (const char* newFace : {R"("card_dec":10001080}])", R"("card_decc":99}])"}) {
        // Without this the entry from the first ending would satisfy the check of the second.
        mLog.Clear();
        Feed(change + newFace);
        ASSERT_TRUE(PlayOut()) << newFace;
        ASSERT_TRUE(face()) << newFace;
        EXPECT_EQ(face()->miTID, before) << newFace;
        EXPECT_TRUE(mLog.Has("cannot change to the unknown card")) << newFace;
    }
    Feed(change + Format(R"("card_decc":{0}}}])", after));
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(face()->miTID, after);
}

TEST_F(OnlineEventsTest, ACardMissingFromTheOpponentsHandIsReportedToTheServer) {
    // The report holds the missing cid and then the whole hand in slot order, so it is built
    // before the feed, while the hand is certain.
    std::string report = "RemoveHandCard Fail / 777";
    for (const int cid : Hand(kEnemy)) report += Format(" / {0}", cid);
    Feed(R"(111 {"type":2,"oid":1,"skill_id":10001010,"cstat":{"cid":777,"tid":10001010}}
            112)");
    ASSERT_TRUE(PlayOut());
    // The complaint travels to the server, so it may arrive after the show is over.
    ASSERT_TRUE(StepUntil([&] { return !mStandIn.Match().complaints.empty(); }));
    EXPECT_THAT(mStandIn.Match().complaints, ElementsAre(report));
}

TEST_F(OnlineEventsTest, BrokenRecordsAreLoggedAndPassedOver) {
    // Most of these are well-formed records that ask for something that is not there: a die
    // showing 7, cell 55, actor 9 or one mana value for two champions. The text beside each is a
    // piece of the log entry it must leave, and play must still run out afterwards.
    const std::pair<const char*, const char*> cases[] = {
        {R"(62 {"actor_guid":0,"dice_value":7})", "no die shows 7"},
        {R"(63 {"actor_guid":0,"pos":55,"step":2})", "@@ cell  is null"},
        {R"(63 {"actor_guid":0,"pos":0,"step":2000000000})", "@@ cell  is null"},
        {R"(50 {"turn_guid":0,"curr_mana":[1],"curr_pos":[55]})", "too short"},
        {R"(51 {"actor_guid":9,"cid":5})", "GetChmapIndex"},
        {R"(100 {"attacker_stat":{"type":2,"oid":0}})", "no attacker_stat or defender_stat"},
        {R"(100 {"attacker_stat":{"type":1,"oid":77},"defender_stat":{"type":2,"oid":0}})", "has no actor"},
        {"71 {\"actor_guid\":1,\"stat\":{\"type\":1,\"oid\":5,\"cellpos\":2}}\n72 {}", "no stat or cstat"},
        {"71 {\"actor_guid\":0,\"stat\":{\"type\":1,\"oid\":5,\"cellpos\":55},\"cstat\":{\"tid\":20010010}}\n72 {}",
         "unknown cell"},
        {"111 {\"type\":1,\"oid\":77,\"skill_id\":10001010}\n112", "@@ Cannot actor : 77 / "},
    };
    for (const auto& [lines, logged] : cases) {
        mLog.Clear();
        Feed(lines);
        ASSERT_TRUE(PlayOut()) << lines;
        EXPECT_TRUE(mLog.Has(logged)) << lines;
    }
    // After all the cases the player still stands where the match began, and no minion came of the
    // records for one.
    EXPECT_EQ(Champion(kMe)->CellID(), 1000);
    EXPECT_TRUE(sMGRCardWorld::Instance()->GetMinionDic().empty());
}

TEST_F(OnlineEventsTest, AFailedResultRequestLeadsToTheLobbyOnceItsBoxIsClosed) {
    constexpr int kPlainBox = 11008;
    mStandIn.Order({.on = "GameResultReq", .retCode = kPlainBox});
    Feed("33 {}");
    // The player's controls are locked as soon as the result arrives, before its request is
    // answered.
    EXPECT_FALSE(UI()->CheckUIFlag(E_UI_FLAG::eUF_PLAYER_UI_ENABLE));
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Box()); }));
    // Two seconds with the box open must not start a change of scene; only OK may do that.
    StepSeconds(2);
    EXPECT_FALSE(sMGRSystem::Instance()->IsChangingScene());
    PressOk();
    EXPECT_TRUE(ReachesLobby());
}

TEST_F(OnlineEventsTest, AnErrorBoxThatLeadsToTheTitleHasItsWay) {
    constexpr int kToTitle = 10002;
    mStandIn.Order({.on = "GameResultReq", .retCode = kToTitle});
    Feed("33 {}");
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Box()); }));
    PressOk();
    ASSERT_TRUE(StepUntil([] { return Scenes::CurrentName() == DF_SCENE_NAME::TITLE; }));
    // The failed request would lead to TOSS by itself, as in the test before, so three more
    // seconds make sure that this way does not override the title.
    EXPECT_FALSE(StepUntil([] { return Scenes::CurrentName() == DF_SCENE_NAME::TOSS; }, 3));
}

using OpeningTest = BattleTest;

TEST_F(OpeningTest, AfterTheMulliganBothHandsAreTheServers) {
    BattleSettings settings = Calm();
    settings.rig.mulligan = true;
    StartMatch(settings);
    ASSERT_TRUE(AwaitFlag(E_UI_FLAG::eUF_MULlIGAN));
    EXPECT_TRUE(sMGRGame::Instance()->IsSurrender());
    const int exchanged = Hand(kMe).front();
    sMGR_aEventHub::GameProcessor()->send_LNP_MULLIGAN({exchanged});
    ASSERT_TRUE(AwaitFlag(E_UI_FLAG::eUF_DICE));

    EXPECT_FALSE(UI()->CheckUIFlag(sMGRGameUI::kBeforeMatchFlags));
    EXPECT_FALSE(Champion(kMe)->GetCardToCID(exchanged));
    // One copy serves both seats, so the two hands are compared with the same moment of the
    // server's match.
    const MatchView match = mStandIn.Match();
    for (const int user : {kMe, kEnemy}) {
        std::vector<int> cids;
        for (const CardView& card : match.seats[user].hand) cids.push_back(card.cid);
        // The order is left open, because only the set of cards has to agree. A slot still empty
        // would count as 0 and fail.
        EXPECT_THAT(Hand(user), testing::UnorderedElementsAreArray(cids));
    }
}

}  // namespace
