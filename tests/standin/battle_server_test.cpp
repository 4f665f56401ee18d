#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <thread>

#include "data/tables/card_tables.h"
#include "frame/constants_battle.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "standin/accounts/account.h"
#include "standin/tables.h"
#include "tests/standin/battle_client.h"
#include "tests/support/temp_folder.h"

using namespace testing;

namespace {

constexpr int kNoLimit = BattleSettings::kNoLimit;
int CardGrade(const Tables& tables, int tid) {
    return tables.Find<uCardTemplate>(tid)->miCardGrade;
}

constexpr int kFlameWave = 10002010, kTransmute = 10002040, kDjinn = 20010120, kHen = 20010310;

class BattleServer : public Test {
protected:
    GameResultAck ResultOf(BattleClient& player) {
        GameResultReq request;
        request.room_key = player.Match().roomId;
        return player.Ask(request);
    }

    /// A ranked match that Ann wins with her first card, or loses on health after two turns each and no skill.
    GameResultAck PlayRanked(bool win) {
        const SeatRig killer{.hand = {kFlameWave}, .dice = {2}};
        const MatchRig victory{1, false, 30, {killer, {.dice = {1}, .health = 1}}};
        const MatchRig defeat{
            0, false, 4, {{{.hand = {kHen}, .draws = {kHen, kHen}, .dice = {2, 1}, .health = 1}, {.dice = {2, 1}}}}};
        standIn.SetBattle({.rankWaitMs = 0, .opponentIdle = true, .rig = win ? victory : defeat});
        ann.Apply<pack_LNP_MATCHING_RANK>();
        ann.Expect<pack_SNP_MATCHING_RANK>();
        ann.Load();
        if (win) {
            ann.PlayUntil("cards");
            pack_LNP_SKILL skill;
            skill.cid = ann.game->Hand().front().cid;
            skill.skill_id = kFlameWave;
            skill.select_type = 4;
            skill.target_idx = -1;
            ann.Send(skill);
        }
        ann.PlayUntil("over");
        return ResultOf(ann);
    }

    static void PlayTogether(BattleClient& first, BattleClient& second) {
        for (bool acted = true; acted;) {
            acted = false;
            for (BattleClient* player : {&first, &second}) {
                first.Sync(), second.Sync(), first.Sync();
                ASSERT_EQ(player->game->Difference(player->Match()), "");
                acted |= player->Act();
            }
        }
        EXPECT_EQ(first.Match().phase, "over");
    }

    StandIn standIn;
    BattleClient ann{standIn, "ann"};
};

}  // namespace

TEST_F(BattleServer, TrainingIsPlayedToItsEndAndGivesExperienceButNoRank) {
    standIn.SetBattle({.playerSeat = 1, .rig = {.seats = {{{}, {.draws = {kTransmute}}}}}});
    ann.Apply<pack_LNP_MATCHING_TRAINING>();
    EXPECT_EQ(ann.Expect<pack_SNP_MATCHING_TRAINING>().return_code, 0);
    const auto load = ann.Load();
    EXPECT_EQ(load.my_guid, 1);
    EXPECT_THAT(load.cells, SizeIs(10));
    EXPECT_EQ(load.players.at(0).nick_name, "battle_trainer_name");
    EXPECT_EQ(load.players.at(1).champ_skin, 101);
    EXPECT_THAT(load.players[1].deck, IsSupersetOf({kTransmute, kDjinn}));
    EXPECT_EQ(ann.Match().Me().maxHealth, 30);
    EXPECT_EQ(ann.Ask<MyStatusReq>().myStatus, 1);

    ann.PlayUntil("over");
    const GameResultAck result = ResultOf(ann);
    EXPECT_EQ(ann.Match().roomId, load.room_id);
    const std::optional<int> winner = ann.Match().winner;
    EXPECT_EQ(result.win_result, winner == 1 ? 1 : winner == -1 ? 2 : 0) << "victory, draw or defeat";
    EXPECT_GT(result.account_exp, 0);
    EXPECT_EQ(result.add_rank_point, 0);
    EXPECT_EQ(ann.Ask<MyStatusReq>().myStatus, 0);
    EXPECT_GT(standIn.ReadAccount().minionsSummoned, 0);
    EXPECT_NE(ann.Rejoin().battle_room_status, 0);
}

TEST_F(BattleServer, RankedResultsReachTheAccount) {
    standIn.Arrange(R"({"exp":70,"gem":0,"today":{"quests":[{"tid":2002},{"tid":2004},{"tid":2001,"cnt":-1}]}})");
    const GameResultAck first = PlayRanked(true);
    EXPECT_EQ(first.win_result, 1);
    EXPECT_EQ(first.add_rank_point, 1);
    EXPECT_TRUE(first.daily_1st_win);
    EXPECT_EQ(first.account_exp, 110);
    EXPECT_EQ(first.account_lv, 2);
    const LobbyInfoAck lobby = ann.Ask<LobbyInfoReq>();
    EXPECT_EQ(lobby.curr_gem, first.account_reward_gem);
    EXPECT_EQ(lobby.game_result->box_slot, 1);
    EXPECT_EQ(lobby.box_list->back().box_tid, first.reward_pack_id);

    EXPECT_FALSE(PlayRanked(true).daily_1st_win);
    EXPECT_EQ(PlayRanked(true).continue_rank_point, 1);
    EXPECT_EQ(PlayRanked(false).add_rank_point, 0);
    const Account account = standIn.ReadAccount();
    EXPECT_EQ(account.rankPoint, 4);
    EXPECT_EQ(account.winStreak, 0);
    EXPECT_EQ(account.matches, 4);
    EXPECT_THAT(account.victoryBoxes, SizeIs(3));
    EXPECT_THAT(account.today.quests,
                ElementsAre(Field(&Quest::cnt, 2), Field(&Quest::cnt, 3), Field(&Quest::cnt, -1)));

    standIn.Arrange(R"({"rankPoint":16})");
    EXPECT_EQ(PlayRanked(false).add_rank_point, -1);
    standIn.Arrange(R"({"rankPoint":91})");
    const GameResultAck challenger = PlayRanked(true);
    EXPECT_EQ(challenger.add_rank_point, 0);
    EXPECT_EQ(challenger.challenger_score, 10);
    EXPECT_EQ(challenger.ranking, 21) << "behind the twenty rivals";
}

TEST_F(BattleServer, TheTrainerAndFirstLeagueRivalsDraftPlainerCardsThanThoseAbove) {
    const Tables tables(Files::ProgramFolder() + "/cdn/tables");
    standIn.SetBattle({.rankWaitMs = 0, .opponentIdle = true, .rig = {.maxTurn = 2}});
    const auto highestGrade = [&](bool training, int rankPoint) {
        standIn.Arrange(Format(R"({{"rankPoint":{0}}})", rankPoint));
        if (training) {
            ann.Apply<pack_LNP_MATCHING_TRAINING>();
            ann.Expect<pack_SNP_MATCHING_TRAINING>();
        } else {
            ann.Apply<pack_LNP_MATCHING_RANK>();
            ann.Expect<pack_SNP_MATCHING_RANK>();
        }
        const auto load = ann.Load();
        int grade = 0;
        for (const int tid : load.players.at(1).deck) grade = std::max(grade, CardGrade(tables, tid));
        ann.PlayUntil("over");
        return grade;
    };
    EXPECT_EQ(highestGrade(true, 40), E_CARD_GRADE::e_NORMAL);
    // The last rank point of the first league.
    EXPECT_EQ(highestGrade(false, 15), E_CARD_GRADE::e_RARE);
    EXPECT_EQ(std::max({highestGrade(false, 16), highestGrade(false, 16), highestGrade(false, 16)}),
              E_CARD_GRADE::e_HERO);
}

TEST_F(BattleServer, TheAutomaticPlayerStepsInWhenNobodyComesAndAServerMoveIsFollowed) {
    standIn.SetBattle({.rankWaitMs = 50, .moveServer = true});
    ann.Apply<pack_LNP_MATCHING_RANK>();
    ann.Expect<pack_SNP_MATCHING_RANK>();
    const std::string newKey = *ann.Expect<pack_SNP_MATCHING_TRANS_CONN>().match_key;
    ann.Apply<pack_LNP_MATCHING_TRANS_CONN>();
    EXPECT_EQ(ann.Expect<pack_SNP_SERVER_ERROR>().error_type, 30012);
    ann.matchKey = newKey;
    ann.Apply<pack_LNP_MATCHING_TRANS_CONN>();
    ann.Load();
    ann.PlayUntil("over");
}

TEST_F(BattleServer, TwoMeetInTheRankedQueueAndOneSurrenders) {
    standIn.SetBattle({.rankWaitMs = kNoLimit});
    BattleClient bob(standIn, "bob");
    ann.Apply<pack_LNP_MATCHING_RANK>();
    ann.Expect<pack_SNP_MATCHING_RANK>();
    pack_LNP_MATCHING_TRAINING meanwhile;
    meanwhile.user_vid = ann.vid;
    meanwhile.match_key = ann.matchKey;
    ann.Send(meanwhile);
    EXPECT_EQ(ann.Expect<pack_SNP_SERVER_ERROR>().error_type, 45000) << "one queue at a time";
    ann.Apply<pack_LNP_MATCHING_RANK>();  // She cancels and comes again, and must not meet herself.
    ann.Expect<pack_SNP_MATCHING_RANK>();
    bob.Apply<pack_LNP_MATCHING_RANK>();
    bob.Expect<pack_SNP_MATCHING_RANK>();
    EXPECT_EQ(ann.Load().room_id, bob.Load().room_id);
    ann.WaitFor(35);

    pack_LNP_EMOTION emotion;
    emotion.emotion_id = 3;
    ann.Send(emotion);
    ann.WaitFor(221), bob.WaitFor(221);
    bob.Send(pack_LNP_QUIT_ROOM());
    ann.WaitFor(33), bob.WaitFor(33);
    EXPECT_EQ(ResultOf(ann).win_result, 1);
    EXPECT_EQ(ResultOf(bob).win_result, 0);
    EXPECT_TRUE(ResultOf(bob).turn_exp_limit_apply);
    EXPECT_EQ(ResultOf(bob).account_exp, 0);
}

TEST_F(BattleServer, FriendsMeetByRoomNumber) {
    BattleClient bob(standIn, "bob");
    const auto host = [&] {
        ann.Apply<pack_LNP_MATCHING_FRIEND_HOST>();
        const auto room = ann.Expect<pack_SNP_MATCHING_FRIEND_HOST>();
        EXPECT_THAT(*room.room_key, MatchesRegex("[0-9]{5}"));
        EXPECT_GT(room.time, 10);
        return *room.room_key;
    };
    const auto visit = [&](const std::string& number) {
        pack_LNP_MATCHING_FRIEND_GUEST request;
        request.room_key = number;
        bob.NewKey();
        bob.Apply(request);
        return bob.Expect<pack_SNP_MATCHING_FRIEND_GUEST>().return_code;
    };
    const std::string closed = host();
    const std::string open = host();
    EXPECT_NE(visit(closed), 0);
    EXPECT_NE(visit(""), 0);
    ASSERT_EQ(visit(open), 0);

    ann.Load(), bob.Load();
    ann.WaitFor(35);
    PlayTogether(ann, bob);
    EXPECT_THAT(ResultOf(ann).win_result + ResultOf(bob).win_result, AnyOf(1, 4));
    EXPECT_EQ(standIn.ReadAccount(ann.vid).exp, 0);
}

TEST_F(BattleServer, AnAccountThatGuessesRoomNumbersIsSoonStoppedWhileTheFriendWithTheNumberEnters) {
    ann.Apply<pack_LNP_MATCHING_FRIEND_HOST>();
    const std::string number = *ann.Expect<pack_SNP_MATCHING_FRIEND_HOST>().room_key;
    const auto wrong = [&](int offset) { return fmt::format("{:05}", (std::stoi(number) + offset) % 100'000); };
    // Each guess comes on a link of its own, as many at once would.
    BattleClient guesser(standIn, "guesser");
    const auto guess = [&](const std::string& room, bool freshKey) {
        if (freshKey) guesser.NewKey();
        pack_LNP_MATCHING_FRIEND_GUEST request;
        request.room_key = room;
        guesser.Apply(request);
        return guesser.Expect<pack_SNP_MATCHING_FRIEND_GUEST>().return_code;
    };

    // A guess spends its key, right or wrong.
    EXPECT_EQ(guess(wrong(1), false), 33001);
    EXPECT_EQ(guess(number, false), 30012);
    for (int offset = 2; offset <= 5; ++offset) EXPECT_EQ(guess(wrong(offset), true), 33001) << offset;
    guesser.Sync();

    // After five wrong numbers, the next guess is refused whatever it names, and its link is closed.
    EXPECT_EQ(guess(number, true), 33001);
    EXPECT_TRUE(guesser.IsClosedByServer());
    EXPECT_EQ(guess(wrong(6), true), 33001);
    EXPECT_TRUE(guesser.IsClosedByServer());

    // The host still waits, and a friend who types the number enters at once.
    EXPECT_EQ(FromJson<std::vector<std::string>>(standIn.Admin("friend-rooms")), std::vector{number});
    BattleClient bob(standIn, "bob");
    pack_LNP_MATCHING_FRIEND_GUEST visit;
    visit.room_key = number;
    bob.Apply(visit);
    EXPECT_EQ(bob.Expect<pack_SNP_MATCHING_FRIEND_GUEST>().return_code, 0);
    ann.Load(), bob.Load();

    // Once the wrong numbers are older than the window, the account may guess again.
    standIn.SetBattle({.guessWindowMs = 0});
    EXPECT_EQ(guess(wrong(7), true), 33001);
    guesser.Sync();
}

TEST_F(BattleServer, APlayerWhoLetsTwoTurnsInARowRunOutWithNothingSentLoses) {
    // Ann sends nothing. Bob rolls in his second turn, which ends the count of those that ran out.
    standIn.SetBattle(
        {.mulliganMs = 200, .turnMs = 1000, .handoverMs = 0, .opponentIdle = true, .rig = {.firstSeat = 0}});
    BattleClient bob(standIn, "bob");
    ann.StartTraining();
    bob.StartTraining();
    bob.WaitFor(60), bob.WaitFor(60);
    while (bob.Match().phase != "dice") bob.Sync();
    ASSERT_EQ(bob.Match().turn, 3);
    pack_LNP_DICE_CAST roll;
    roll.want_step = 1;
    bob.Send(roll);
    bob.Sync();
    ASSERT_NE(bob.Match().phase, "dice");

    ann.WaitFor(33);
    EXPECT_THAT(ann.game->seen, IsSupersetOf({65, 66, 54}));
    const MatchView idle = ann.Match();
    EXPECT_EQ(ann.game->Difference(idle), "");
    EXPECT_EQ(idle.turn, 3);
    EXPECT_EQ(idle.winner, 1);
    EXPECT_EQ(ResultOf(ann).win_result, 0);

    bob.WaitFor(33);
    const MatchView moved = bob.Match();
    EXPECT_EQ(moved.turn, 7);
    EXPECT_EQ(moved.winner, 1);
}

/// A training match with 1.5 s turns in which Ann sends only `busywork`, four times a second, for at most 20 s.
/// Whatever it is, she loses as soon as one who sends nothing would.
MatchView PlayBusyworkOnly(StandIn& standIn, BattleClient& ann, const std::function<void()>& busywork) {
    constexpr auto kLimit = std::chrono::seconds(20);
    standIn.SetBattle(
        {.mulliganMs = 200, .turnMs = 1500, .handoverMs = 0, .opponentIdle = true, .rig = {.firstSeat = 0}});
    ann.StartTraining();
    const auto start = std::chrono::steady_clock::now();
    while (ann.Match().phase != "over" && std::chrono::steady_clock::now() - start < kLimit) {
        busywork();
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        ann.Sync();
    }
    const MatchView match = ann.Match();
    EXPECT_EQ(match.phase, "over");
    EXPECT_EQ(match.winner, 1);
    EXPECT_LE(match.turn, 3);
    return match;
}

TEST_F(BattleServer, RefusedMovesAndEmotesPlayNoTurn) {
    const MatchView match = PlayBusyworkOnly(standIn, ann, [&] {
        pack_LNP_EMOTION emote;
        emote.emotion_id = 1;
        ann.Send(emote);
        pack_LNP_SUMMON summon;
        summon.cid = -1;
        summon.pos = -1;
        ann.Send(summon);
        // A request that crosses the end of the match on its way is not answered.
        if (ann.Match().phase != "over") ann.Expect<pack_SNP_SERVER_ERROR>();
    });
    EXPECT_THAT(match.refusals, Not(IsEmpty()));
}

TEST_F(BattleServer, PurchasesAndSalesThatCannotBeMadePlayNoTurn) {
    // Out of the shop, or of what cannot be bought or sold, the match passes them over without a word; so they must
    // not keep a seat in play either.
    PlayBusyworkOnly(standIn, ann, [&] {
        pack_LNP_BUY_ITEM buy;
        buy.item_tid = 0;
        ann.Send(buy);
        pack_LNP_SELL_ITEM sell;
        sell.item_idx = 0;
        ann.Send(sell);
    });
}

TEST_F(BattleServer, APlayerDroppedInAnyPhaseGetsTheStateAndPlaysOn) {
    standIn.SetBattle({.rig = {.firstSeat = 0, .seats = {{{.dice = {6, 6}}, {.hand = {kHen}, .dice = {2}}}}}});
    ann.Apply<pack_LNP_MATCHING_TRAINING>();
    ann.Expect<pack_SNP_MATCHING_TRAINING>();
    ann.Expect<pack_SNP_LOAD_BATTLE>();
    ann.Disconnect();
    EXPECT_EQ(ann.Rejoin().curr_turn_phase, 1);

    for (const auto& [phase, number] :
         {std::pair{"mulligan", 1}, {"dice", 4}, {"cards", 6}, {"handover", 3}, {"shop", 5}}) {
        SCOPED_TRACE(phase);
        ann.PlayUntil(phase);
        const MatchView before = ann.Match({.cut = true});
        EXPECT_FALSE(before.Me().linked);
        EXPECT_TRUE(ann.IsClosedByServer());
        const auto snapshot = ann.Rejoin();
        EXPECT_EQ(snapshot.curr_turn_phase, number);
        EXPECT_EQ(snapshot.curr_turn_count, before.turn);
        EXPECT_EQ(snapshot.room_type, 1);
        EXPECT_EQ(ann.game->Difference(before), "");
    }

    ann.Match({.hurryUp = 600, .silence = true});
    ann.Send(pack_LNP_QUIT_ROOM());
    EXPECT_THAT(ann.Rejoin().left_hurry_up_time, AllOf(Gt(500), Le(600)));
    ann.PlayUntil("over");
    EXPECT_GT(ann.Match().turn, 3);
}

TEST_F(BattleServer, BadInputIsRefusedAndChangesNothing) {
    BattleClient thief(standIn, "thief");
    thief.matchKey = ann.matchKey;
    thief.Apply<pack_LNP_MATCHING_RANK>();
    EXPECT_EQ(thief.Expect<pack_SNP_MATCHING_RANK>().return_code, 30012);
    thief.Apply<pack_LNP_MATCHING_FRIEND_HOST>();
    EXPECT_EQ(thief.Expect<pack_SNP_MATCHING_FRIEND_HOST>().return_code, 30012);

    ann.StartTraining();
    ann.PlayUntil("dice");
    const std::string before = ToJson(ann.Match().seats);
    thief.vid = ann.vid;
    thief.Apply<pack_LNP_MATCHING_TRAINING>();
    EXPECT_NE(thief.Expect<pack_SNP_MATCHING_TRAINING>().return_code, 0);
    thief.matchKey = "guess";
    thief.Apply<pack_LNP_RECONN_INFO>();
    EXPECT_NE(thief.Expect<pack_SNP_RECONN_INFO>().battle_room_status, 0);
    thief.Send(pack_LNP_QUIT_ROOM());
    EXPECT_EQ(thief.Expect<pack_SNP_SERVER_ERROR>().error_type, 45000);

    pack_LNP_DICE_CAST forced;
    forced.dev_dice = 6;
    for (const std::string& frame :
         {EncodeFrame(pack_LNP_END_OF_TURN()), EncodeFrame(pack_LNP_SUMMON()), EncodeFrame(forced),
          EncodeFrame(pack_LNP_DEV_ZERO()), MakeFrame(E_PACKET::LNP_SKILL, "\xff\xff"),
          MakeFrame(static_cast<E_PACKET>(4242), "")}) {
        ann.SendBytes(frame);
        EXPECT_EQ(ann.Expect<pack_SNP_SERVER_ERROR>().error_type, 45000);
    }
    ann.Sync();
    ann.SendBytes(std::string(16, 'x'));
    EXPECT_TRUE(ann.IsClosedByServer());
    ann.Rejoin();
    ann.Sync();
    // A header that claims a body larger than any request, which is refused before its body is kept.
    const auto claim = packet_header{.meProtocol = E_PACKET::LNP_SKILL, .mPacketSize = 1 << 20}.ToBytes();
    ann.SendBytes({claim.data(), claim.size()});
    EXPECT_TRUE(ann.IsClosedByServer());
    ann.Rejoin();
    EXPECT_EQ(ToJson(ann.Match().seats), before);
    ann.PlayUntil("cards");
}

TEST_F(BattleServer, DeveloperRequestsAndOrderedEventsWork) {
    standIn.SetBattle({.developerTools = true, .rig = {.firstSeat = 0, .mulligan = false}});
    ann.Apply<pack_LNP_MATCHING_TRAINING>();
    ann.Expect<pack_SNP_MATCHING_TRAINING>();
    ann.Load();
    EXPECT_GT(ann.Expect<pack_SNP_DEV_SETTING>().dev_dice, 0);

    pack_LNP_DICE_CAST roll;
    pack_LNP_DEV_DRAWDRAW draw;
    pack_LNP_DEV_LOG log;
    roll.dev_dice = 5;
    draw.card_tid = kDjinn;
    log.log = "a card is missing";
    ann.Send(roll), ann.Send(draw), ann.Send(pack_LNP_DEV_ZERO()), ann.Send(log);
    ann.Sync();
    EXPECT_THAT(ann.game->Hand().back(), AllOf(Field(&Mirror::Card::tid, kDjinn), Field(&Mirror::Card::cs, 0)));
    EXPECT_EQ(ann.Match().Me().cell, 4);
    EXPECT_THAT(ann.Match().complaints, ElementsAre("a card is missing"));
    ann.Match({.cut = true});
    ann.Rejoin();
    ann.Sync();
    EXPECT_GT(ann.Expect<pack_SNP_DEV_SETTING>().dev_dice, 0) << "the rejoined game shows the panels again";

    ann.Match({.event = 800, .text = R"({"count_down":30})"});
    ann.WaitFor(800);
    EXPECT_EQ(ann.Match({.timeOut = true}).phase, "handover");
    ann.Match({.error = 40001});
    EXPECT_EQ(ann.Expect<pack_SNP_SERVER_ERROR>().error_type, 40001);
    ann.Match({.error = 40001, .garble = true});
    EXPECT_THROW(ann.Expect<pack_SNP_SERVER_ERROR>(), ProtoError);
    const auto ordered = std::chrono::steady_clock::now();
    ann.Match({.delayMs = 300});
    ann.Match({.error = 40002});
    EXPECT_EQ(ann.Expect<pack_SNP_SERVER_ERROR>().error_type, 40002);
    EXPECT_GE(std::chrono::steady_clock::now() - ordered, std::chrono::milliseconds(300));
    ann.Sync();
    EXPECT_ANY_THROW(standIn.SetBattle({.rig = {.seats = {{{.hand = {7}}}}}}));
}

TEST(BattleServerLog, AGameThatReportsWithoutEndLeavesAFewShortLinesAndNotes) {
    // A report is the game's own text, which takes six bytes in the log for each control character in it; a game that
    // sent them without end would fill the player's disk and the stand-in's memory.
    const TempFolder folder;
    const std::string log = folder.Path() + "/log";
    StandIn standIn({}, log);
    BattleClient ann(standIn, "ann");
    ann.StartTraining();
    pack_LNP_DEV_LOG report;
    report.log = "a card is missing";
    ann.Send(report);
    report.log = std::string(60'000, '\x01');
    std::string burst;
    for (int i = 0; i < 10; ++i) burst += EncodeFrame(report);
    for (int i = 0; i < 50; ++i) ann.SendBytes(burst);

    const MatchView match = ann.Match();
    ASSERT_THAT(match.complaints, Not(IsEmpty()));
    EXPECT_EQ(match.complaints.front(), "a card is missing");
    EXPECT_LE(match.complaints.size(), size_t{100});
    size_t noted = 0;
    for (const std::string& complaint : match.complaints) noted += complaint.size();
    EXPECT_LE(noted, size_t{1} << 20);
    standIn.Stop();
    const std::string written = Files::Read(log).value_or("");
    EXPECT_NE(written.find(R"(reports "a card is missing")"), std::string::npos);
    EXPECT_LE(written.size(), size_t{2} << 20);
}

TEST_F(BattleServer, EventsThatWaitForAGameStillLoadingAreBoundAsALinksAre) {
    // Ann's game never says that it has loaded, and sends emotes without end: each is an event that waits for her.
    const auto resident = [&] {
        long pages = 0, residentPages = 0;
        std::ifstream(fmt::format("/proc/{}/statm", standIn.ProcessId())) >> pages >> residentPages;
        return residentPages * sysconf(_SC_PAGESIZE);
    };
    ann.Apply<pack_LNP_MATCHING_TRAINING>();
    ann.Expect<pack_SNP_MATCHING_TRAINING>();
    ann.Expect<pack_SNP_LOAD_BATTLE>();
    const long before = resident();
    pack_LNP_EMOTION emote;
    emote.emotion_id = 1;
    std::string burst;
    for (int i = 0; i < 10'000; ++i) burst += EncodeFrame(emote);
    try {
        for (int i = 0; i < 100; ++i) ann.SendBytes(burst);
    } catch (const std::runtime_error&) {
    }
    ann.Match();
    EXPECT_LT(resident() - before, 64L << 20);

    // Her game comes back, and has the whole match from the snapshot; a fresh load would show it without what was let
    // go.
    ann.Apply<pack_LNP_MATCHING_TRANS_CONN>();
    EXPECT_EQ(ann.Expect<pack_SNP_SERVER_ERROR>().error_type, 30012);
    ann.Rejoin();
    ann.PlayUntil("cards");
}

TEST_F(BattleServer, ALinkThatSendsAndNeverReadsIsDroppedWhileOthersPlayOn) {
    BattleClient flooder(standIn, "flooder");
    flooder.StartTraining();
    flooder.PlayUntil("dice");
    // Each is refused with an error and the hand's state, which this player never reads.
    std::string burst;
    for (int request = 0; request < 1000; ++request) burst += EncodeFrame(pack_LNP_END_OF_TURN());
    constexpr size_t kFar = 32 << 20;
    size_t sent = 0;
    try {
        for (; sent < kFar; sent += burst.size()) flooder.SendBytes(burst);
    } catch (const std::runtime_error&) {
    }
    EXPECT_LT(sent, kFar) << "the server kept on answering";

    ann.StartTraining();
    ann.PlayUntil("cards");
    flooder.Rejoin();
    flooder.PlayUntil("cards");
}

TEST_F(BattleServer, LinksThatNeverSpeakStopNeitherTheWebApiNorANewMatch) {
    // Run with the usual limit of 1,024 open files, which the links below would more than fill.
    constexpr rlim_t kUsualLimit = 1024;
    constexpr int kSilentLinks = 1100;
    rlimit own{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &own), 0);
    if (own.rlim_max < 2 * kUsualLimit) GTEST_SKIP() << "this test cannot open enough files";
    standIn.Stop();
    rlimit usual = own;
    usual.rlim_cur = kUsualLimit;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &usual), 0);
    standIn.Start();
    usual.rlim_cur = usual.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &usual), 0);

    BattleClient bob(standIn, "bob");
    std::vector<int> silent;
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(bob.Port())), {htonl(INADDR_LOOPBACK)}, {}};
    for (int link = 0; link < kSilentLinks; ++link) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(socket, 0);
        silent.push_back(socket);
        ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    BattleClient carl(standIn, "carl");
    carl.StartTraining();
    carl.PlayUntil("cards");
    for (const int socket : silent) close(socket);
    setrlimit(RLIMIT_NOFILE, &own);
}

TEST_F(BattleServer, LinksThatOnlyPingMakeRoomForPlayersAndAreSoonDropped) {
    standIn.SetBattle({.turnMs = kNoLimit});
    ann.StartTraining();
    ann.PlayUntil("dice");

    // Each pings as the game does, which proves nothing: none enters a match.
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(ann.Port())), {htonl(INADDR_LOOPBACK)}, {}};
    std::vector<int> pingers;
    for (int link = 0; link < 256; ++link) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(socket, 0);
        pingers.push_back(socket);
        ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        pack_LNP_PING ping;
        ping.index = link;
        const std::string frame = EncodeFrame(ping);
        ASSERT_EQ(send(socket, frame.data(), frame.size(), MSG_NOSIGNAL), static_cast<ssize_t>(frame.size()));
        pollfd echo{socket, POLLIN, 0};
        ASSERT_EQ(poll(&echo, 1, 10'000), 1) << link;
        char bytes[64];
        ASSERT_GT(recv(socket, bytes, sizeof bytes, 0), 0) << link;
    }

    // At the bound, a new player and one who comes back get in, and the player seated longest keeps her link.
    BattleClient bob(standIn, "bob");
    bob.StartTraining();
    bob.PlayUntil("cards");
    ann.PlayUntil("cards");
    bob.Disconnect();
    bob.Rejoin();
    bob.PlayUntil("handover");

    // Within a few seconds of connecting, each link that has not entered a match is gone.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    for (const int socket : pingers) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd closed{socket, POLLIN, 0};
        char byte;
        EXPECT_TRUE(poll(&closed, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) == 1 &&
                    recv(socket, &byte, 1, 0) <= 0)
            << "a link that only pings is still open";
        close(socket);
    }
    ann.PlayUntil("handover");
    bob.PlayUntil("cards");
}

/// A link that connects and says nothing, as many at once would.
int BareLink(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
    EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return socket;
}

/// Within a second, well before a link that says nothing is dropped for that.
bool IsClosedSoon(int socket) {
    pollfd closed{socket, POLLIN, 0};
    char byte;
    return poll(&closed, 1, 1000) == 1 && recv(socket, &byte, 1, 0) <= 0;
}

TEST_F(BattleServer, AtTheBoundALinkThatSaysNothingNeverEndsOneThatHasSaidWhoItIs) {
    // Accounts are cheap to open, so a process can have each wait in a friend room of its own.
    constexpr int kMostLinks = 256;
    std::vector<std::unique_ptr<BattleClient>> hosts;
    for (int host = 0; host < kMostLinks - 1; ++host) {
        hosts.push_back(std::make_unique<BattleClient>(standIn, fmt::format("host{}", host)));
        hosts.back()->Apply<pack_LNP_MATCHING_FRIEND_HOST>();
        ASSERT_EQ(hosts.back()->Expect<pack_SNP_MATCHING_FRIEND_HOST>().return_code, 0) << host;
    }
    const auto openRooms = [&] { return FromJson<std::vector<std::string>>(standIn.Admin("friend-rooms")).size(); };
    ann.Apply<pack_LNP_MATCHING_FRIEND_HOST>();
    const std::string number = *ann.Expect<pack_SNP_MATCHING_FRIEND_HOST>().room_key;
    ASSERT_EQ(openRooms(), size_t{kMostLinks});

    // A bare connection at the bound is turned away, and every room still waits.
    const int bare = BareLink(ann.Port());
    EXPECT_TRUE(IsClosedSoon(bare));
    close(bare);
    EXPECT_EQ(openRooms(), size_t{kMostLinks});

    // With one link freed, a bare connection takes it, and gives it up to a player who has come to play.
    hosts.front()->Disconnect();
    while (openRooms() == size_t{kMostLinks}) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const int taker = BareLink(ann.Port());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    standIn.SetBattle({.turnMs = kNoLimit});
    BattleClient bob(standIn, "bob");
    bob.StartTraining();
    bob.PlayUntil("cards");
    EXPECT_TRUE(IsClosedSoon(taker));
    close(taker);

    // Ann's friend still finds her room.
    EXPECT_THAT(FromJson<std::vector<std::string>>(standIn.Admin("friend-rooms")), Contains(number));
    BattleClient carl(standIn, "carl");
    // Carl takes the link that the last host gives up, once the server has seen it go.
    const size_t roomsBefore = openRooms();
    hosts.back()->Disconnect();
    while (openRooms() == roomsBefore) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    pack_LNP_MATCHING_FRIEND_GUEST visit;
    visit.room_key = number;
    carl.Apply(visit);
    EXPECT_EQ(carl.Expect<pack_SNP_MATCHING_FRIEND_GUEST>().return_code, 0);
}

TEST_F(BattleServer, LinksKeptOpenAfterTheirMatchesEndedMakeRoomForANewPlayer) {
    // One caller plays a match on each link that it can open, gives each up at once, and keeps the link.
    constexpr int kMostLinks = 256;
    standIn.SetBattle({.turnMs = kNoLimit});
    std::vector<std::unique_ptr<BattleClient>> finished;
    for (int link = 0; link < kMostLinks; ++link) {
        finished.push_back(std::make_unique<BattleClient>(standIn, fmt::format("quitter{}", link)));
        finished.back()->StartTraining();
        finished.back()->Send(pack_LNP_QUIT_ROOM());
        finished.back()->WaitFor(33);
    }

    // Those links play in no match, so a new player's link takes the place of one.
    BattleClient bob(standIn, "bob");
    bob.StartTraining();
    bob.PlayUntil("cards");
}

TEST(BattleServerSeed, RoomNumbersDifferWhateverTheSeedWhileASeededMatchIsRepeated) {
    // Both run with the same seed, as every test's stand-in does.
    StandIn first, second;
    BattleClient ann(first, "ann"), twin(second, "ann");
    std::set<std::string> numbers;
    for (BattleClient* host : {&ann, &twin}) {
        // One hosts more rooms than the other.
        for (int room = 0; room < (host == &ann ? 3 : 1); ++room) {
            host->NewKey();
            host->Apply<pack_LNP_MATCHING_FRIEND_HOST>();
            numbers.insert(*host->Expect<pack_SNP_MATCHING_FRIEND_HOST>().room_key);
        }
        host->Disconnect();
    }
    EXPECT_EQ(numbers.size(), 4U);

    // Hosting moved neither stand-in's dice: their first matches are dealt and rolled alike.
    for (StandIn* standIn : {&first, &second}) standIn->SetBattle({.turnMs = kNoLimit});
    for (BattleClient* player : {&ann, &twin}) {
        player->NewKey();
        player->StartTraining();
        player->PlayUntil("cards");
    }
    const MatchView one = ann.Match(), other = twin.Match();
    EXPECT_EQ(ToJson(one.seats), ToJson(other.seats));
    EXPECT_EQ(one.turnSeat, other.turnSeat);
}
