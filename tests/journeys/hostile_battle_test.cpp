// Battle servers that answer with the wrong thing, too often, too early or far too much, against the real game: the
// player can always leave, the game acts only on what it asked for and as often as the match's phase takes it, and a
// flood neither freezes it nor fills its memory. Each case is one row of the table at the end.
#include <thread>

#include "net/records/match_records.h"
#include "net/socket/socket_manager.h"
#include "platform/core/text.h"
#include "proto/proto_serializer.h"
#include "proto/server_messages.h"
#include "tests/support/meddled_match.h"
#include "tests/support/stopwatch.h"

using namespace testing;

namespace {

using Prompt = MatchPlayer::Prompt;
using Clock = std::chrono::steady_clock;

/// What a match may add to the game's resident memory, which is about 55 MB in a match: so 100 and 150 MB in all.
constexpr double kRejoinsRise = 45, kFloodsRise = 95;
/// The sanitizers hold freed memory back from reuse, up to 256 MB by default, and a flood frees much.
#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr double kHeldBack = 256;
#else
constexpr double kHeldBack = 0;
#endif

constexpr int kStart = ToInt(E_PACKET::JSON_GAME_START), kEnd = ToInt(E_PACKET::SNP_END_OF_GAME);

class HostileBattle : public MeddledMatch {
public:
    // For the cases of the table.
    using Journey::mGame;
    using Journey::mStandIn;
    using LobbyJourney::WaitForLobby;
    using MeddledMatch::CutAndRejoin;
    using MeddledMatch::EnterThroughLink;
    using MeddledMatch::mLink;
    using MeddledMatch::mMatchKey;
    using MeddledMatch::mPlayer;
    using MeddledMatch::mVid;
    using MeddledMatch::PlayToDice;
    using MeddledMatch::RejoinThroughLink;
    using MeddledMatch::StartMatch;

    int Rival() { return mStandIn.Match().Enemy().id; }
    using MeddledMatch::Emote;
    /// A start in which both players may change cards.
    static std::string Start() {
        return Batch({ToInt(E_PACKET::JSON_GAME_START)},
                     {R"({"beginer":0,"mulligan_cards0":[],"mulligan_cards1":[],"mf0":1,"mf1":1})"});
    }
    /// The rival wins, this many times over in one batch.
    std::string Ends(size_t count) {
        return Batch(std::vector(count, ToInt(E_PACKET::SNP_END_OF_GAME)),
                     std::vector(count, Format(R"({{"win_guid":{0},"win_type":1}})", Rival())));
    }
    /// The lost link's box, whose OK leads to the lobby, within so many seconds of game time (or of the clock) from
    /// now: for a match that has begun, the time of a reply; before that, the load limit.
    void ExpectABoxToTheLobby(double seconds, bool realtime = false) {
        const Clock::time_point clock = Clock::now();
        const double start = mGame.Look().time;
        const View seen =
            mGame.WaitUntil([](const View& view) { return view.CanTouch("OkRow/Ok"); }, seconds, realtime);
        EXPECT_LT(realtime ? SecondsSince(clock) : seen.time - start, seconds);
        mGame.Shot("hostile_battle_box");
        mGame.Tap("OkRow/Ok");
        WaitForLobby(mGame);
    }
    using MeddledMatch::GiveUp;
    /// The ready is answered with one batch of these events, of which only a start and an end are known here; or,
    /// early, the load is followed by it, before the game's ready, and the ready by nothing.
    void ReadyAnsweredWithOneBatchOf(const std::vector<int>& events, bool early = false) {
        std::vector<std::string> texts;
        for (const int event : events)
            texts.push_back(event == kStart
                                ? R"({"beginer":0,"mulligan_cards0":[],"mulligan_cards1":[],"mf0":1,"mf1":1})"
                                : R"({"win_guid":1,"win_type":1})");
        EnterThroughLink();
        if (early) mLink->Follow(E_PACKET::SNP_LOAD_BATTLE, Batch(events, texts));
        mLink->TakeOver(E_PACKET::LNP_IM_READY, early ? "" : Batch(events, texts));
        StartMatch();
        WaitForLobby(mGame);
        EXPECT_EQ(mStandIn.Requests("GameResultReq").size(), 1u);
    }
    /// The match begins once: the mulligan is answered, for ten steps of half a second `notShown` stays hidden and no
    /// second `LNP_MULLIGAN` goes out; then the player gives up, and the lost link's box leads to the lobby.
    void BeginsOnceAndIsGivenUp(const std::string& notShown) {
        ASSERT_EQ(mPlayer.Await(), Prompt::Mulligan);
        mPlayer.Answer(Prompt::Mulligan);
        for (int step = 0; step < 10; ++step) {
            mGame.Step(30, true);
            ASSERT_FALSE(mGame.Look().CanTouch(notShown));
        }
        EXPECT_EQ(mLink->GameSent(E_PACKET::LNP_MULLIGAN), 1);
        GiveUp();
        ExpectABoxToTheLobby(60, true);
    }
    void GiveUpToTheResult() {
        GiveUp();
        mGame.WaitText("Defeat", 60);
    }

    /// The link drops in a running match, and its rejoin is answered with the match's own info, spoilt: the rejoin
    /// fails with its box, and then the lobby, and no name on the way is a raw key.
    void RejoinWith(const std::function<void(pack_SNP_RECONN_INFO&)>& spoil) {
        EnterThroughLink();
        StartMatch();
        PlayToDice();
        CutForRejoin(spoil);
        const auto boxOrRawKey = [](const View& view) {
            return view.CanTouch("OkRow/Ok") || view.Shows("battle_trainer_name");
        };
        // The lost link's box, and then the failed rejoin's.
        for (const std::string_view box : {"The connection to the match was lost", "could not be rejoined"}) {
            const View seen = mGame.WaitUntil(boxOrRawKey, 60, true);
            ASSERT_FALSE(seen.Shows("battle_trainer_name"));
            EXPECT_TRUE(seen.Shows(box)) << box;
            mGame.Shot("hostile_rejoin_box");
            mGame.Tap("OkRow/Ok");
        }
        WaitForLobby(mGame);
        EXPECT_GE(mLink->GameSent(E_PACKET::LNP_RECONN_INFO), 1);
    }

    /// One frame of 65,536 events within every bound, in a running match: it is taken in over frames, no step of 30
    /// frames in real time takes long, the memory stays within a flood's, and the match goes on.
    /// The text names the rival as {0}.
    void ManyInOneFrame(E_PACKET aEvent, std::string_view aText) {
        EnterThroughLink();
        StartMatch();
        PlayToDice();
        const double before = mGame.ResidentMegabytes();
        const std::vector<int> ids(65536, ToInt(aEvent));
        mLink->Repeat(Batch(ids, std::vector<std::string>(ids.size(), Format(aText, Rival()))), 1, 1);
        double slowest = 0;
        for (const Clock::time_point start = Clock::now(); SecondsSince(start) < 15;) {
            const Clock::time_point step = Clock::now();
            mGame.Step(30, true);
            slowest = std::max(slowest, SecondsSince(step));
        }
        std::cout << Format("one frame: the slowest step {0} s, {1} MB before and at most {2}\n", slowest, before,
                            mGame.PeakMegabytes());
        EXPECT_LT(slowest, 3) << "seconds";
        EXPECT_LT(mGame.PeakMegabytes() - before, kFloodsRise + kHeldBack) << "megabytes";
        mGame.Shot("hostile_many_events");
        ASSERT_FALSE(mGame.Look().CanTouch("OkRow/Ok")) << "the link is lost";
        GiveUpToTheResult();
    }

    /// A running match that the link meddles with: it goes on for so many seconds with no flood named, or the link is
    /// lost within them; where the log's lines are bounded, it holds them within that.
    void MeddleInAMatch(const std::function<void(MeddlingLink&, const std::string& emote)>& meddle, double seconds,
                        bool lost, std::optional<ptrdiff_t> mostLogLines = std::nullopt) {
        EnterThroughLink();
        StartMatch();
        PlayToDice();
        meddle(*mLink, Emote());
        const Clock::time_point start = Clock::now();
        bool isLost = false;
        while (!isLost && SecondsSince(start) < seconds) {
            mGame.Step(30, true);
            isLost = mGame.Look().CanTouch("OkRow/Ok");
        }
        std::cout << Format("{0} s, {1} sent of the link's own, {2}\n", SecondsSince(start), mLink->SentOfItsOwn(),
                            isLost ? "the link lost" : "the match on");
        EXPECT_EQ(isLost, lost);
        if (mostLogLines) {
            EXPECT_LT(std::ranges::count(mGame.Log(), '\n'), *mostLogLines) << "log lines";
            // The first failures, before the burst began, are logged one by one, and the first brings up the form that
            // asks for a report.
            const int logged = mGame.Look().exceptions;
            EXPECT_LT(logged, 500);
            mGame.ExpectExceptions(logged);
            if (logged > 0) mGame.Tap("ProblemReport/Body/Dismiss");
        }
        if (isLost) {
            mGame.Shot("hostile_battle_claim");
            mGame.Tap("OkRow/Ok");
            return;
        }
        EXPECT_GT(mLink->SentOfItsOwn(), 100);
        EXPECT_THAT(mGame.Log(), Not(HasSubstr("flood")));
        GiveUpToTheResult();
    }
};

/// One hostile or slow battle server, played through from the lobby.
struct Case {
    const char* name;
    std::function<void(HostileBattle&)> play;
};

const Case kCases[] = {
    // A frame of its packet id alone, and a batch with a text but no event kind: neither is the match's start, which
    // stays owed.
    {"AReadyAnsweredWithEmptyFramesAndThenOnlyPingEchoesLeadsToTheLobby",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         test.mLink->TakeOver(E_PACKET::LNP_IM_READY, MakeFrame(E_PACKET::SNP_COMMON_JSON, "") + Batch({}, {"{}"}));
         test.StartMatch();
         test.mGame.WaitUntil([&](const View&) { return test.mLink->SentOfItsOwn() > 0; }, 60, true);
         test.mGame.Key("escape");
         test.ExpectABoxToTheLobby(sMGR_SocketNet::sdLoadSeconds + 5);
     }},
    // A start whose text cannot be read has begun nothing: the start stays owed.
    {"AReadyAnsweredWithAStartThatCannotBeReadAndThenOnlyPingEchoesLeadsToTheLobby",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         test.mLink->TakeOver(E_PACKET::LNP_IM_READY, Batch({ToInt(E_PACKET::JSON_GAME_START)}, {"{"}));
         test.StartMatch();
         test.mGame.WaitUntil([&](const View&) { return test.mLink->SentOfItsOwn() > 0; }, 60, true);
         test.ExpectABoxToTheLobby(sMGR_SocketNet::sdLoadSeconds + 5);
     }},
    // The start comes right after the load, before the game's ready, and then the server says nothing but its pings'
    // echoes: the start is held until the board is ready and begins the match there, which the player may give up.
    {"AStartBeforeTheReadyAndThenSilenceBeginsAMatchThatThePlayerMayGiveUp",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         test.mLink->Follow(E_PACKET::SNP_LOAD_BATTLE, HostileBattle::Start());
         test.mLink->TakeOver(E_PACKET::LNP_IM_READY, "");
         test.StartMatch();
         ASSERT_EQ(test.mPlayer.Await(), Prompt::Mulligan);
         test.mPlayer.Answer(Prompt::Mulligan);
         test.GiveUp();
         test.ExpectABoxToTheLobby(60, true);
         EXPECT_EQ(test.mLink->GameSent(E_PACKET::LNP_MULLIGAN), 1);
     }},
    // A server that tires of a slow load starts the match before the game's ready, and then waits for the game: the
    // start, and what came after it, are taken once the board is ready, and the match is played.
    {"AStartBeforeTheReadyIsTakenOnceTheBoardIsReady",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         test.mLink->ReadyEarly();
         // The game stands still between requests: the server matches, loads and starts meanwhile, and the game
         // hears it all before its board is ready.
         test.mGame.Tap("Matches/Ranked");
         test.mGame.WaitUntil([&](const View&) { return test.mLink->GameSent(E_PACKET::LNP_MATCHING_RANK) > 0; }, 60,
                              true);
         std::this_thread::sleep_for(std::chrono::seconds(1));
         test.mGame.WaitUntil([](const View& view) { return view.scene == "sc_ingame"; }, 60, true);
         test.PlayToDice();
         EXPECT_THAT(test.mGame.Log(), HasSubstr("held until the game's ready"));
         EXPECT_THAT(test.mGame.Log(), HasSubstr("eMP_READY_SENT -> eMP_INTRO"));
         EXPECT_EQ(test.mLink->GameSent(E_PACKET::LNP_IM_READY), 1);
         test.mGame.Shot("hostile_early_start");
         test.GiveUpToTheResult();
     }},
    // The link drops right after the start, and the intro plays under the lost link's box: one tap on it, as a player
    // gives, rejoins.
    {"ALinkLostDuringTheIntroRejoinsWithOneTap",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         test.mLink->TakeOver(E_PACKET::LNP_IM_READY, HostileBattle::Start());
         test.StartMatch();
         test.mGame.WaitUntil([&](const View&) { return test.mLink->SentOfItsOwn() > 0; }, 60, true);
         test.RejoinThroughLink();
         test.mLink->Cut();
         const View box =
             test.mGame.WaitUntil([](const View& view) { return view.CanTouch("OkRow/Ok") && view.Shows("VS"); });
         test.mGame.Pointer("tap", box.Find("OkRow/Ok")->Centre());
         test.mGame.WaitUntil([&](const View&) { return test.mLink->GameSent(E_PACKET::LNP_RECONN_INFO) > 0; }, 20,
                              true);
         test.PlayToDice();
         test.GiveUpToTheResult();
     }},
    // A ranked queue answered as a friend's room would be: the queue takes only the answer to what it asked, so the
    // player is shown no room and its key, and the rank's answer stays owed.
    {"ARankedQueueAnsweredAsAFriendsRoomShowsNoRoom",
     [](HostileBattle& test) {
         pack_SNP_MATCHING_FRIEND_HOST room;
         room.room_key = "123456";
         room.time = 120;
         test.EnterThroughLink();
         test.mLink->TakeOver(E_PACKET::LNP_MATCHING_RANK, EncodeFrame(room));
         test.mGame.Tap("Matches/Ranked");
         const View seen = test.mGame.WaitUntil(
             [](const View& view) { return view.Shows("Open a Room") || view.CanTouch("OkRow/Ok"); }, 60, true);
         test.mGame.Shot("hostile_queue_room");
         EXPECT_FALSE(seen.Shows("Open a Room"));
         test.mGame.Tap("OkRow/Ok");
     }},
    // A friend's room whose host is answered as a guest would be, refused: the host takes only the answer to what it
    // asked, so no guest's refusal closes its room, and the host's answer stays owed.
    {"AFriendsRoomHostAnsweredAsAGuestTakesNoGuestsAnswer",
     [](HostileBattle& test) {
         pack_SNP_MATCHING_FRIEND_GUEST refusal;
         refusal.return_code = 1;
         test.EnterThroughLink();
         test.mLink->TakeOver(E_PACKET::LNP_MATCHING_FRIEND_HOST, EncodeFrame(refusal));
         test.mGame.Tap("Matches/Friend");
         test.mGame.Tap("Create/Button");
         const Clock::time_point start = Clock::now();
         const View seen = test.mGame.WaitUntil([](const View& view) { return view.CanTouch("OkRow/Ok"); }, 60, true);
         EXPECT_GT(SecondsSince(start), sMGR_SocketNet::sdReplySeconds - 1);
         EXPECT_TRUE(seen.Shows("서버와 연결이 끊어졌습니다")) << "the lost link's box";
         EXPECT_THAT(test.mGame.Log(), HasSubstr("SNP_MATCHING_FRIEND_GUEST is not taken while eMP_QUEUED"));
         test.mGame.Shot("hostile_host_as_guest");
         test.mGame.Tap("OkRow/Ok");
     }},
    // A give up answered with an end that cannot be read: the result stays owed, as the start does above; without it
    // the player could neither play on nor give up again.
    {"AGiveUpAnsweredWithAnUnreadableEndLeadsToTheLobby",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         test.StartMatch();
         test.PlayToDice();
         test.mLink->TakeOver(E_PACKET::LNP_QUIT_ROOM, Batch({ToInt(E_PACKET::SNP_END_OF_GAME)}, {"{"}));
         test.GiveUp();
         test.ExpectABoxToTheLobby(60, true);
     }},
    // The start and the end in one batch, in either order, as the answer to the ready: the match ends once, and its
    // result leads to the lobby (here the web server knows of no result, as the battle server's match runs on).
    {"AStartAndAnEndInOneBatchEndTheMatchOnce",
     [](HostileBattle& test) { test.ReadyAnsweredWithOneBatchOf({kStart, kEnd}); }},
    {"AnEndAndAStartInOneBatchEndTheMatchOnce",
     [](HostileBattle& test) { test.ReadyAnsweredWithOneBatchOf({kEnd, kStart}); }},
    // The same, before the game's ready: the start is held with the end after it, and the match ends once.
    {"AStartAndAnEndBeforeTheReadyEndTheMatchOnce",
     [](HostileBattle& test) { test.ReadyAnsweredWithOneBatchOf({kStart, kEnd, kEnd}, true); }},
    // An end alone while the game loads is no start: it is dropped, and the start stays owed from the ready.
    {"AnEndAloneBeforeTheReadyAndThenSilenceLeadsToTheLobby",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         test.mLink->Follow(E_PACKET::SNP_LOAD_BATTLE, Batch({kEnd}, {R"({"win_guid":1,"win_type":1})"}));
         test.mLink->TakeOver(E_PACKET::LNP_IM_READY, "");
         test.StartMatch();
         test.ExpectABoxToTheLobby(sMGR_SocketNet::sdLoadSeconds + 5);
     }},
    // A start that cannot be read, held while the game loads, begins nothing once it is let go: the start stays owed.
    {"AnUnreadableStartBeforeTheReadyAndThenSilenceLeadsToTheLobby",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         test.mLink->Follow(E_PACKET::SNP_LOAD_BATTLE, Batch({kStart}, {"{"}));
         test.mLink->TakeOver(E_PACKET::LNP_IM_READY, "");
         test.StartMatch();
         test.ExpectABoxToTheLobby(sMGR_SocketNet::sdLoadSeconds + 5);
     }},
    // A server that started early says that it is ready after its start, twice: the match begins once.
    {"AStartBeforeTheReadyAndTheServersReadyTwiceBeginTheMatchOnce",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         test.mLink->Follow(E_PACKET::SNP_LOAD_BATTLE, HostileBattle::Start());
         const std::string ready = MakeFrame(E_PACKET::SNP_IM_READY, "");
         test.mLink->TakeOver(E_PACKET::LNP_IM_READY, ready + ready);
         test.StartMatch();
         test.BeginsOnceAndIsGivenUp("OkRow/Ok");
     }},
    // The link is cut while the game loads, with a start held: the held start goes with the link, and the lost link's
    // box leads on.
    {"AStartBeforeTheReadyAndThenACutLeadsToTheLobby",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         test.mLink->Follow(E_PACKET::SNP_LOAD_BATTLE, HostileBattle::Start());
         test.mGame.Tap("Matches/Ranked");
         test.mGame.WaitUntil([&](const View&) { return test.mLink->GameSent(E_PACKET::LNP_MATCHING_RANK) > 0; }, 60,
                              true);
         std::this_thread::sleep_for(std::chrono::seconds(1));
         test.mLink->Cut();
         test.mGame.WaitUntil([](const View& view) { return view.CanTouch("OkRow/Ok"); }, 60, true);
         EXPECT_THAT(test.mGame.Log(), HasSubstr("held until the game's ready"));
         test.mGame.Shot("hostile_cut_while_loading");
         test.mGame.Tap("OkRow/Ok");
         HostileBattle::WaitForLobby(test.mGame);
     }},
    // A start and, in the same frame, emotes that fill nearly all that the link holds, while the game loads: what is
    // held counts against the bound, and this is within it, so the match begins once the board is ready.
    {"AStartAndAHeldBatchJustWithinTheBoundBeginTheMatch",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         std::vector<int> ids(1000, ToInt(E_PACKET::JSON_EMOTION));
         std::vector<std::string> texts(ids.size(), R"({"actor_guid":1,"emotion_id":1})" + std::string(3950, ' '));
         ids.front() = kStart;
         texts.front() = R"({"beginer":0,"mulligan_cards0":[],"mulligan_cards1":[],"mf0":1,"mf1":1})";
         test.mLink->TakeOver(E_PACKET::LNP_IM_READY, "");
         test.mGame.Tap("Matches/Ranked");
         test.mGame.WaitUntil([&](const View&) { return test.mLink->GameSent(E_PACKET::LNP_MATCHING_RANK) > 0; }, 60,
                              true);
         // The game stands still between requests: its load is in, and this comes before its ready.
         std::this_thread::sleep_for(std::chrono::seconds(1));
         test.mLink->Send(Batch(ids, texts));
         ASSERT_EQ(test.mPlayer.Await(), Prompt::Mulligan);
         EXPECT_THAT(test.mGame.Log(), HasSubstr("held until the game's ready"));
         EXPECT_THAT(test.mGame.Log(), Not(HasSubstr("flood")));
         test.mPlayer.Answer(Prompt::Mulligan);
         test.GiveUp();
         test.ExpectABoxToTheLobby(60, true);
     }},
    // Many starts while the game loads: one is held, and the match begins once, with one mulligan.
    {"ManyStartsBeforeTheReadyBeginTheMatchOnce",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         const std::vector<int> starts(4000, kStart);
         test.mLink->Follow(
             E_PACKET::SNP_LOAD_BATTLE,
             Batch(starts,
                   std::vector<std::string>(
                       starts.size(), R"({"beginer":0,"mulligan_cards0":[],"mulligan_cards1":[],"mf0":1,"mf1":1})")));
         test.mLink->TakeOver(E_PACKET::LNP_IM_READY, "");
         test.StartMatch();
         test.BeginsOnceAndIsGivenUp("Mulligan/Confirm");
     }},
    // As a server does that waits for a slow rival: its ready and the start come a minute after the game's ready.
    {"AReadyAndStartHeldForAMinuteStartTheMatch",
     [](HostileBattle& test) {
         constexpr double kHeld = 60;
         test.EnterThroughLink();
         test.mLink->Hold(E_PACKET::LNP_IM_READY, kHeld);
         test.StartMatch();
         for (const Clock::time_point start = Clock::now(); SecondsSince(start) < kHeld + 3;) {
             test.mGame.Step(30, true);
             ASSERT_FALSE(test.mGame.Look().CanTouch("OkRow/Ok")) << SecondsSince(start) << " s after the board";
         }
         test.PlayToDice();
         test.GiveUpToTheResult();
     }},
    // A give up answered with 4,000 results in one batch: one result, one request for it, and soon the lobby.
    {"ManyEndsInOneBatchEndTheMatchOnce",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         test.StartMatch();
         test.PlayToDice();
         test.mLink->TakeOver(E_PACKET::LNP_QUIT_ROOM, test.Ends(4000));
         const Clock::time_point start = Clock::now();
         test.GiveUpToTheResult();
         test.mPlayer.LeaveResult();
         HostileBattle::WaitForLobby(test.mGame);
         EXPECT_LT(SecondsSince(start), 120);
         EXPECT_EQ(test.mStandIn.Requests("GameResultReq").size(), 1u);
     }},
    // A second start in a running match changes nothing: no intro again, no mulligan, and nothing sent for it.
    {"ASecondStartChangesNothing",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         test.StartMatch();
         test.PlayToDice();
         const int64_t mulligans = test.mLink->GameSent(E_PACKET::LNP_MULLIGAN);
         test.mLink->Repeat(HostileBattle::Start(), 1, 1);
         for (int step = 0; step < 20; ++step) {
             test.mGame.Step(30, true);
             ASSERT_FALSE(test.mGame.Look().CanTouch("Mulligan/Confirm"));
         }
         EXPECT_EQ(test.mLink->SentOfItsOwn(), 1);
         EXPECT_EQ(test.mLink->GameSent(E_PACKET::LNP_MULLIGAN), mulligans);
         EXPECT_TRUE(test.mGame.Look().CanTouch("Dice/Roll"));
         test.mGame.Shot("hostile_second_start");
         test.GiveUpToTheResult();
     }},
    {"RejoinInfoOfNeitherPlayerFailsTheRejoin",
     [](HostileBattle& test) { test.RejoinWith([](pack_SNP_RECONN_INFO& info) { info.my_guid = 7; }); }},
    // A rejoin whose answer is led by an end, before the rejoin info: a rejoining match takes no event (the info tells
    // of what came before it), so the rejoined match goes on. It is the server's to end, after its info.
    {"AnEndBeforeTheRejoinInfoIsNotPlayed",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         test.StartMatch();
         test.PlayToDice();
         const std::string info = test.mLink->Rejoin(test.mVid, test.mMatchKey);
         test.mLink->TakeOver(E_PACKET::LNP_RECONN_INFO, test.Ends(1) + info);
         test.CutAndRejoin();
         test.mGame.WaitUntil([&](const View&) { return test.mLink->GameSent(E_PACKET::LNP_RECONN_INFO) > 0; }, 20,
                              true);
         for (int step = 0; step < 20; ++step) {
             test.mGame.Step(30, true);
             ASSERT_FALSE(test.mGame.Look().Shows("Defeat"));
         }
         EXPECT_EQ(test.mGame.Look().scene, "sc_ingame");
         test.mGame.Shot("hostile_end_before_rejoin");
     }},
    // The other order: two ends right after the rejoin info, which come while the rejoined board loads, are held with
    // what the match takes then, and end the match once, once the board is ready.
    {"AnEndAfterTheRejoinInfoEndsTheRejoinedMatch",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         test.StartMatch();
         test.PlayToDice();
         const std::string info = test.mLink->Rejoin(test.mVid, test.mMatchKey);
         test.mLink->TakeOver(E_PACKET::LNP_RECONN_INFO, info + test.Ends(2));
         test.CutAndRejoin();
         // The web server knows of no result, as the battle server's match runs on: the result leads to the lobby.
         HostileBattle::WaitForLobby(test.mGame);
         EXPECT_EQ(test.mStandIn.Requests("GameResultReq").size(), 1u);
     }},
    // A player's list of cards to load is no deck and has no bound of its own, but it names each card only once: 65,536
    // times one card for each player once made a rejoin take 29 times the slowest step of a plain one, and 250 MB.
    {"RejoinInfoThatNamesACardToLoadOverAndOverRejoinsLikeAPlainOne",
     [](HostileBattle& test) {
         Game& game = test.mGame;
         const auto rejoin = [&](const std::function<void(pack_SNP_RECONN_INFO&)>& change) {
             const double before = game.ResidentMegabytes();
             const size_t logged = game.Log().size();
             test.CutAndRejoin(change);
             game.StepFrameByFrame();
             game.TakeSlowestStep();
             game.WaitUntil(
                 [&](const View& view) {
                     const std::string log = game.Log().substr(logged);
                     return log.find("BGM : Battle_BG") != std::string::npos &&
                            !view.TextOf("PlayerPanel/Column/Body/Health/HealthValue").empty();
                 },
                 120, true);
             return std::pair{game.TakeSlowestStep(), game.PeakMegabytes() - before};
         };
         test.EnterThroughLink();
         test.StartMatch();
         test.PlayToDice();
         const auto [plainStep, plainRise] = rejoin({});
         test.PlayToDice();
         const auto [step, rise] = rejoin([](pack_SNP_RECONN_INFO& info) {
             for (SHOT_CHAMP_STAT& player : info.players) player.deck.assign(65536, 20010310);
         });
         std::cout << Format("the slowest step {0} s against {1} s, {2} MB against {3}\n", step, plainStep, rise,
                             plainRise);
         EXPECT_LT(step, 3 * std::max(plainStep, 0.1)) << "seconds";
         EXPECT_LT(rise, kRejoinsRise + kHeldBack) << "megabytes";
         test.mGame.Shot("hostile_cards_to_load");
     }},
    // Past the board's bounds, rejoin info is unreadable, and nothing is made of it: 45,000 minions more (2.9 MB) once
    // took the game to 951 MB and a step of 9 s.
    {"RejoinInfoWithFarMoreMinionsThanCellsFailsTheRejoin",
     [](HostileBattle& test) {
         test.RejoinWith([](pack_SNP_RECONN_INFO& info) {
             SHOT_MINION_STAT minion;
             minion.tid = 20010310;
             for (int each = 0; each < 45000; ++each) {
                 minion.owner = each % 2;
                 minion.status = Format(R"({{"oid":{0},"cellpos":3}})", 500 + each);
                 info.minions.push_back(minion);
             }
         });
     }},
    {"RejoinInfoThatNamesAMinionTwiceFailsTheRejoin",
     [](HostileBattle& test) {
         test.RejoinWith([](pack_SNP_RECONN_INFO& info) {
             SHOT_MINION_STAT minion;
             minion.tid = 20010310;
             minion.status = R"({"oid":900,"cellpos":3})";
             info.minions.insert(info.minions.end(), {minion, minion});
         });
     }},
    // One frame of 65,536 emotes (2.5 MB): of a frame's emotes a panel shows the last, and the frame goes over frames.
    {"AFrameOfManyEmotesIsTakenInOverFrames",
     [](HostileBattle& test) {
         test.ManyInOneFrame(E_PACKET::JSON_EMOTION, R"({{"actor_guid":{0},"emotion_id":1}})");
     }},
    // One frame of 65,536 times the same notice, which shows once.
    {"AFrameOfManyNoticesIsTakenInOverFrames",
     [](HostileBattle& test) { test.ManyInOneFrame(E_PACKET::JSON_NOTI, R"({{"type":0}})"); }},
    // The rival's seat of the same room: its figures would be drawn as the player's.
    {"RejoinInfoOfTheOtherSeatFailsTheRejoin",
     [](HostileBattle& test) { test.RejoinWith([](pack_SNP_RECONN_INFO& info) { info.my_guid = 1 - info.my_guid; }); }},
    {"RejoinInfoOfAnotherRoomFailsTheRejoin",
     [](HostileBattle& test) {
         test.RejoinWith([](pack_SNP_RECONN_INFO& info) { info.room_id = OrEmpty(info.room_id) + "-other"; });
     }},
    {"AGiveUpAnsweredWithAnEmoteEveryThreeSecondsLeadsToTheLobby",
     [](HostileBattle& test) {
         test.EnterThroughLink();
         test.StartMatch();
         test.PlayToDice();
         const std::string emote = test.Emote();
         test.mLink->TakeOver(E_PACKET::LNP_QUIT_ROOM, emote);
         test.mLink->Repeat(emote, 1.0 / 3, 90);
         test.GiveUp();
         test.ExpectABoxToTheLobby(60, true);
         EXPECT_GE(test.mLink->SentOfItsOwn(), 3);
     }},
    // Five times a second for half a minute, a true snapshot of the running match that nobody asked for.
    {"RejoinInfoThatNobodyAskedForReloadsNothing",
     [](HostileBattle& test) {
         Game& game = test.mGame;
         test.EnterThroughLink();
         test.StartMatch();
         test.PlayToDice();
         const std::string health = game.Look().TextOf("PlayerPanel/Column/Body/Health/HealthValue");
         ASSERT_THAT(health, Not(IsEmpty()));
         const double before = game.ResidentMegabytes();
         test.mLink->Repeat(test.mLink->Rejoin(test.mVid, test.mMatchKey), 5, 30);
         double peak = 0;
         for (const Clock::time_point start = Clock::now(); SecondsSince(start) < 31;) {
             game.Step(30, true);
             const View view = game.Look();
             ASSERT_FALSE(view.Shows("Report a problem"));
             ASSERT_EQ(view.scene, "sc_ingame");
             peak = std::max(peak, game.ResidentMegabytes());
         }
         EXPECT_GE(test.mLink->SentOfItsOwn(), 140);
         std::cout << Format("rejoin info: {0} MB before and at most {1}\n", before, peak);
         EXPECT_LT(peak - before, kRejoinsRise + kHeldBack) << "megabytes";
         EXPECT_THAT(game.Log(), Not(HasSubstr("uInGameScene::Process_SNP_RECONN_INFO\n")));
         EXPECT_EQ(game.Look().TextOf("PlayerPanel/Column/Body/Health/HealthValue"), health);
         test.GiveUpToTheResult();
     }},
    // 5,000 emotes a second for 20 s, about 6 MB in all: the game stays lively however much of it it takes in. It keeps
    // to real time, as a player's would, so that each step of 30 frames should take half a second.
    {"AFloodOfEmotesNeitherFreezesTheGameNorFillsItsMemory",
     [](HostileBattle& test) {
         Game& game = test.mGame;
         test.EnterThroughLink();
         test.StartMatch();
         test.PlayToDice();
         const double before = game.ResidentMegabytes();
         test.mLink->Repeat(test.Emote(), 5000, 20);
         double slowest = 0, peak = 0;
         int steps = 0;
         bool lost = false;
         for (const Clock::time_point start = Clock::now(); SecondsSince(start) < 22 && !lost; ++steps) {
             const Clock::time_point step = Clock::now();
             game.Step(30, true);
             slowest = std::max(slowest, SecondsSince(step));
             peak = std::max(peak, game.ResidentMegabytes());
             lost = game.Look().CanTouch("OkRow/Ok");
         }
         std::cout << Format(
             "flood: {0} steps, the slowest {1} s, {2} MB before and at most {3}, {4} emotes sent, {5}\n", steps,
             slowest, before, peak, test.mLink->SentOfItsOwn(), lost ? "the link lost" : "the match on");
         EXPECT_LT(slowest, 3) << "seconds";
         EXPECT_LT(peak - before, kFloodsRise + kHeldBack) << "megabytes";
         EXPECT_LT(std::ranges::count(game.Log(), '\n'), 2000) << "log lines";
         if (lost) return game.Tap("OkRow/Ok");
         test.GiveUpToTheResult();
         // Once a whole second has brought fewer frames than a burst's, or at the latest when the link closes, one line
         // tells what the burst left out of the log. The game kept up with it: it never passed its bound, and is named
         // no flood.
         test.mPlayer.LeaveResult();
         HostileBattle::WaitForLobby(game);
         const std::string after = game.Log();
         const auto count = [&](std::string_view part) {
             size_t found = 0;
             for (size_t at = after.find(part); at != std::string::npos; at = after.find(part, at + 1)) ++found;
             return found;
         };
         // A burst is told once, when it is over. A machine under load may hold up the sender, or a step, long enough
         // for a quiet second or a frame left waiting, which ends one burst and later starts another; however many
         // there are, a handful of lines tells of nearly every frame of the flood.
         size_t bursts = 0, told = 0;
         for (size_t at = after.find("// a burst of "); at != std::string::npos;
              at = after.find("// a burst of ", at + 1)) {
             ++bursts;
             told += std::stoul(after.substr(at + std::string_view("// a burst of ").size()));
         }
         EXPECT_GE(bursts, 1u);
         EXPECT_LE(bursts, 5u);
         EXPECT_GE(told, static_cast<size_t>(test.mLink->SentOfItsOwn() * 9 / 10)) << "frames told of";
         // Reads that came faster than a burst's frames say so once more, in a line of their own.
         EXPECT_LE(count("reads too fast"), 1u);
         EXPECT_EQ(count("flood"), 0u);
     }},
    // 150 emotes a second, and a stall of 2 s every 5 that releases 300 of them at once: an honest match through a
    // poor network goes on, and no flood is named.
    {"AStallingNetworkUnderAnHonestMatch",
     [](HostileBattle& test) {
         test.MeddleInAMatch(
             [](MeddlingLink& link, const std::string& emote) {
                 link.Repeat(emote, 150, 30);
                 link.Stall(2, 5);
             },
             20, false);
     }},
    // The frame's header comes at once; its body never ends before the game would have to hold 16 MiB.
    {"AClaimOfMoreThanTheGameHolds",
     [](HostileBattle& test) {
         test.MeddleInAMatch(
             [](MeddlingLink& link, const std::string&) {
                 const auto header =
                     packet_header{.meProtocol = E_PACKET::SNP_COMMON_JSON, .mPacketSize = packet_header::kMaxBodySize}
                         .ToBytes();
                 const std::string chunk(64 << 10, 'x');
                 link.Send(std::string(header.begin(), header.end()) + chunk);
                 link.Repeat(chunk, 8, 30);
             },
             5, true);
     }},
    // 1,000 frames a second for 20 s that fail: of an id that nobody handles, and a batch that cannot be read. The
    // failures of a burst are lines of the log like any other.
    {"FramesThatFailInABurst",
     [](HostileBattle& test) {
         test.MeddleInAMatch(
             [](MeddlingLink& link, const std::string&) {
                 link.Repeat(
                     MakeFrame(static_cast<E_PACKET>(9999), "") + MakeFrame(E_PACKET::SNP_COMMON_JSON, "garbage!"), 500,
                     20);
             },
             20, false, 2000);
     }},
    // A claim of 2 MiB whose body comes a byte at a time, 3,000 a second: the reads, which bring no frame, are bounded
    // in the log as a burst's frames are, and the match's ping check gives the link up.
    {"ABodyTrickledAByteAtATime",
     [](HostileBattle& test) {
         test.MeddleInAMatch(
             [](MeddlingLink& link, const std::string&) {
                 const auto header =
                     packet_header{.meProtocol = E_PACKET::SNP_COMMON_JSON, .mPacketSize = 2 << 20}.ToBytes();
                 link.Send(std::string(header.begin(), header.end()));
                 link.Repeat("x", 3000, 30);
             },
             30, true, 2000);
     }},
};

class HostileServer : public HostileBattle, public WithParamInterface<Case> {};

TEST_P(HostileServer, LeavesThePlayerAWayOutAndActsOnlyOnWhatTheMatchTakes) {
    GetParam().play(*this);
}

INSTANTIATE_TEST_SUITE_P(Each, HostileServer, ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
