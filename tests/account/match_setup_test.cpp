/*
 * Checks how the player manager turns server packets into the match values that a battle reads.
 * InGameSceneValue_Matching records the match type and stage, and a load packet, a reconnect
 * snapshot or offline values then fill the two sides. The player's id in a packet decides which
 * entry becomes mPlayerInfo and which mEnemyInfo. A packet that fails the checks gives false and
 * leaves the earlier values in place.
 */
#include "account/player_manager.h"
#include "battle/model/actor_status.h"
#include "battle/model/card_status.h"
#include "battle/model/json_records.h"
#include "data/static_table.h"
#include "frame/strings/local_text.h"
#include "proto/server_messages.h"
#include "tests/support/game_test.h"

namespace {

using enum E_MATCHING_TYPE;
using enum E_BATTLE_LOAD;
using testing::ElementsAre;

class MatchSetup : public GameTest {
protected:
    /// The player is the second entry.
    static pack_SNP_RECONN_INFO Snapshot() {
        pack_SNP_RECONN_INFO packet;
        // The entries get no id here but the oid in their status, and my_guid 1 goes with oid 1.
        packet.my_guid = 1;
        packet.players.resize(2);
        packet.players[0].status = R"({"oid":0,"hp":11})";
        packet.players[0].champ_class = 3;
        packet.players[1].status = R"({"oid":1,"hp":22})";
        packet.players[1].hand_cards = R"([{"cid":4},{"cid":5}])";
        packet.players[1].champ_class = 2;
        packet.minions.resize(1);
        packet.minions[0].owner = 1;
        packet.minions[0].status = R"({"oid":90,"cellpos":6})";
        packet.curr_turn_count = 5;
        packet.is_fever = 2;
        return packet;
    }

    static std::vector<SHOT_MINION_STAT> Minions(int count) {
        std::vector<SHOT_MINION_STAT> minions(static_cast<size_t>(count));
        // Doubled braces come out of Format as single ones. Minions(2) gives oids 90 and 91 on
        // cells 0 and 1, so neither an id nor a cell occurs twice and the count alone decides
        // whether a packet is accepted.
        for (int each = 0; each < count; ++each)
            minions[each].status = Format(R"({{"oid":{0},"cellpos":{1}}})", 90 + each, each);
        return minions;
    }
    static std::string Hand(int count) {
        std::vector<std::string> cards;
        for (int each = 0; each < count; ++each) cards.push_back(Format(R"({{"cid":{0}}})", each));
        return "[" + Join(cards, ",") + "]";
    }

    sMGRPlayer mPlayer;
    // This is a reference into mPlayer, so it shows the state after each call. It must stay
    // declared below mPlayer, because members are initialised in the order of declaration.
    const uInGameSceneValue& mMatch = mPlayer.GetInGameSceneValue();
};

TEST_F(MatchSetup, ANewMatchFindsThePlayersSideAndNamesATrainingOpponent) {
    pack_SNP_LOAD_BATTLE packet;
    packet.my_guid = 1;
    packet.max_turn = 30;
    packet.players.resize(2);
    packet.players[0].nick_name = packet.players[1].nick_name = "ui_ok";
    packet.players[0].deck = {7};
    packet.players[1].guid = 1;
    packet.players[1].deck = {8, 9};

    // For type 0 the opponent's name is taken as sent, even though "ui_ok" is also the key of a
    // local text.
    mPlayer.InGameSceneValue_Matching(0, eBL_NORMAL, "stage_001", {1, 2});
    ASSERT_TRUE(mPlayer.InGameSceneValue_LoadBattle(packet));
    EXPECT_THAT(mMatch.mPlayerInfo.mDeckList, ElementsAre(8, 9));
    EXPECT_THAT(mMatch.mEnemyInfo.mDeckList, ElementsAre(7));
    EXPECT_EQ(mMatch.mEnemyInfo.mstrNickName, "ui_ok");
    EXPECT_EQ(mMatch.miMaxTurnCount, 30);

    // Type 1 is the training match. The reconnect call on the next line changes neither its type
    // nor its stage, so the next load looks the opponent's name up as a text key, while the
    // player's own name stays as sent.
    mPlayer.InGameSceneValue_Matching(1, eBL_NORMAL, "stage_002", {});
    mPlayer.InGameSceneValue_Matching(3, eBL_RECONNECT, "an unknown room", {});
    EXPECT_EQ(mMatch.mstrStageSceneName, "stage_002");
    ASSERT_TRUE(mPlayer.InGameSceneValue_LoadBattle(packet));
    EXPECT_EQ(mMatch.mEnemyInfo.mstrNickName, LocalText("ui_ok"));
    EXPECT_EQ(mMatch.mPlayerInfo.mstrNickName, "ui_ok");

    // Whose side is whose the server says by the player's id; one that names neither player, or both, says nothing.
    for (const int seat0 : {5, 1}) {
        // Seat 5 gives guids 5 and 1 against my_guid 7, which matches neither. Seat 1 gives 1 and
        // 1 against my_guid 1, which matches both.
        pack_SNP_LOAD_BATTLE unnamed = packet;
        unnamed.players[0].guid = seat0;
        unnamed.my_guid = seat0 == 1 ? 1 : 7;
        EXPECT_FALSE(mPlayer.SetUpNewMatch(eMT_MATCHING_RANK, unnamed)) << seat0;
    }
    EXPECT_EQ(mMatch.mPlayerInfo.mstrNickName, "ui_ok");
    pack_SNP_LOAD_BATTLE tooManyCells = packet;
    tooManyCells.cells.assign(11, 1);
    EXPECT_FALSE(mPlayer.SetUpNewMatch(eMT_MATCHING_RANK, tooManyCells)) << "more cells than the ring has";
    packet.players.pop_back();
    EXPECT_FALSE(mPlayer.InGameSceneValue_LoadBattle(packet));
    EXPECT_FALSE(mPlayer.SetUpNewMatch(eMT_MATCHING_RANK, packet));
    // The refused calls asked for a rank match, and that type must not have been stored.
    EXPECT_EQ(mMatch.meMatchingType, eMT_MATCHING_TRAINING);
}

TEST_F(MatchSetup, AVeryLongNameIsKeptToWhatANicknameHolds) {
    pack_SNP_LOAD_BATTLE packet;
    // The ids of the first entry and of the packet are left at their defaults, which makes that
    // entry the player and gives the long name to the enemy.
    packet.players.resize(2);
    packet.players[1].guid = 1;
    packet.players[1].nick_name = "가나" + std::string(200'000, 'W');
    mPlayer.InGameSceneValue_Matching(0, eBL_NORMAL, "stage_001", {});
    ASSERT_TRUE(mPlayer.InGameSceneValue_LoadBattle(packet));
    // The limit counts characters, not bytes: 2 Hangul syllables and 30 letters make 32
    // characters, but 36 bytes in UTF-8. A cut by bytes would keep fewer letters or split a
    // syllable.
    EXPECT_EQ(mMatch.mEnemyInfo.mstrNickName, "가나" + std::string(30, 'W'));
}

TEST_F(MatchSetup, ASnapshotBringsTheUnitsAndTheTurn) {
    pack_SNP_RECONN_INFO packet = Snapshot();
    ASSERT_TRUE(mPlayer.InGameSceneValue_ReConnInfo(packet));
    EXPECT_EQ(mMatch.mPlayerInfo.miChampTID, 2);
    EXPECT_EQ(mMatch.mPlayerInfo.mActorStatus->hp, 22);
    EXPECT_EQ(mMatch.mPlayerInfo.mCardStatusArray.value().at(1)->cid, 5);
    EXPECT_EQ(mMatch.mEnemyInfo.miUserID, 0);
    // The first entry came without hand cards, which leaves the array absent instead of empty.
    EXPECT_FALSE(mMatch.mEnemyInfo.mCardStatusArray);
    // The stored turn is one less than the packet's, 5 giving 4, but it doesn't go below zero: the
    // packet's 0 further down stays 0.
    EXPECT_EQ(mMatch.miCurrTurnCount, 4);
    EXPECT_TRUE(mMatch.mbIsFever);

    packet.curr_turn_count = 0;
    ASSERT_TRUE(mPlayer.InGameSceneValue_ReConnInfo(packet));
    EXPECT_EQ(mMatch.miCurrTurnCount, 0);
    // The second snapshot replaces the minion of the first; appending would give 2.
    ASSERT_EQ(mMatch.mMinionInfoList.size(), 1u);
    EXPECT_EQ(mMatch.mMinionInfoList[0].mActorStatus->cellpos, 6);
}

TEST_F(MatchSetup, ASnapshotMayFillTheBoardAndTheHands) {
    pack_SNP_RECONN_INFO packet = Snapshot();
    // Ten minions, ten hand cards and ten cells are the largest counts accepted. The next test
    // shows that eleven of each is refused.
    packet.minions = Minions(10);
    packet.players[1].hand_cards = Hand(10);
    packet.players[0].deck.assign(30, 7);  // the cards to load, not a deck
    packet.cells.assign(10, 1);
    ASSERT_TRUE(mPlayer.SetUpRunningMatch(packet));
    EXPECT_EQ(mMatch.mMinionInfoList.size(), 10u);
    EXPECT_EQ(mMatch.mPlayerInfo.mCardStatusArray.value().size(), 10u);
}

TEST_F(MatchSetup, AFaultySnapshotChangesNothing) {
    // Lambdas without captures convert to plain function pointers, so they fit in one array. Each
    // spoils a fresh Snapshot in a single way, which ties a refusal to that one fault.
    void (*const faults[])(pack_SNP_RECONN_INFO&) = {
        [](auto& packet) { packet.players.pop_back(); },
        [](auto& packet) { packet.players[1].status = "{"; },
        [](auto& packet) { packet.players[0].status.reset(); },
        [](auto& packet) { packet.players[0].hand_cards = "[{"; },
        [](auto& packet) { packet.minions[0].status = "null"; },
        // More than the board, a hand or a deck holds, or an id twice
        [](auto& packet) { packet.minions = Minions(11); },
        [](auto& packet) { packet.minions = {packet.minions[0], packet.minions[0]}; },
        [](auto& packet) { packet.players[1].hand_cards = Hand(11); },
        [](auto& packet) { packet.players[1].hand_cards = R"([{"cid":4},{"cid":4}])"; },
        [](auto& packet) { packet.players.push_back(packet.players[0]); },
        [](auto& packet) { packet.players[0].status = packet.players[1].status; },
        [](auto& packet) { packet.cells.assign(11, 1); },
    };
    for (const auto spoil : faults) {
        pack_SNP_RECONN_INFO packet = Snapshot();
        spoil(packet);
        EXPECT_FALSE(mPlayer.SetUpRunningMatch(packet));
        // mPlayer is shared by the whole loop, so a value that one faulty packet left behind would
        // also fail the later rounds. A side that was filled before the fault was found would show
        // here as a champion other than -1.
        EXPECT_EQ(mMatch.meBattleLoadType, eBL_NORMAL);
        EXPECT_EQ(mMatch.mPlayerInfo.miChampTID, -1);
        EXPECT_EQ(mMatch.miCurrTurnCount, -1);
    }
}

TEST_F(MatchSetup, AnOfflineBattleLeavesNothingOfTheLastSnapshotsSides) {
    pack_SNP_RECONN_INFO packet = Snapshot();
    ASSERT_TRUE(mPlayer.InGameSceneValue_ReConnInfo(packet));
    mPlayer.SetNickName("Wren");
    mPlayer.InGameSceneValue_Matching(eMT_SFG_PILOT, eBL_NORMAL, "stage_001", {});
    // This call has to clear what the snapshot stored: the status, the hand and the fever flag are
    // checked below, and they would otherwise carry over into the offline battle.
    mPlayer.InGameValue_Tutorial({.enemy_user_guid = 1, .enemy_char_class = 2}, {4, 5});

    EXPECT_TRUE(mMatch.IsOfflineGameMode() && !mMatch.IsTutorialMatching());
    EXPECT_EQ(mMatch.mPlayerInfo.mstrNickName, "Wren");
    EXPECT_EQ(mMatch.mEnemyInfo.mstrNickName, LocalText(FindRow<uChampTemplate>(2)->mstrName));
    EXPECT_THAT(mMatch.mPlayerInfo.mDeckList, ElementsAre(4, 5));
    EXPECT_FALSE(mMatch.mPlayerInfo.mActorStatus || mMatch.mPlayerInfo.mCardStatusArray || mMatch.mbIsFever);

    // No champion row has id 999, so the name becomes empty instead of keeping that of champion 2.
    mPlayer.InGameValue_Tutorial({.enemy_char_class = 999}, {});
    EXPECT_EQ(mMatch.mEnemyInfo.mstrNickName, "");
}

}  // namespace
