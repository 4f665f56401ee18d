// Battle servers that answer with the wrong thing, or with far too much, against the real game: the player can always
// leave, the game acts only on what it asked for, and a flood neither freezes it nor fills its memory.
#include "net/records/match_records.h"
#include "platform/core/text.h"
#include "proto/proto_serializer.h"
#include "proto/server_messages.h"
#include "tests/support/meddled_match.h"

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

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class HostileBattle : public MeddledMatch {
protected:
    /// The lost link's box, whose OK leads to the lobby, within a minute of the start.
    void ExpectABoxToTheLobby(Clock::time_point start) {
        mGame.WaitUntil([](const View& view) { return view.CanTouch("OkRow/Ok"); }, 60, true);
        EXPECT_LT(SecondsSince(start), 60);
        mGame.Shot("hostile_battle_box");
        mGame.Tap("OkRow/Ok");
        WaitForLobby(mGame);
    }
};

// A frame of its packet id alone, and a batch with a text but no event kind: neither is the server's ready.
TEST_F(HostileBattle, AReadyAnsweredWithEmptyFramesAndThenOnlyPingEchoesLeadsToTheLobby) {
    EnterThroughLink();
    mLink->TakeOver(E_PACKET::LNP_IM_READY, MakeFrame(E_PACKET::SNP_COMMON_JSON, "") + Batch({}, {"{}"}));
    StartMatch();
    mGame.WaitUntil([&](const View&) { return mLink->SentOfItsOwn() > 0; }, 60, true);
    const Clock::time_point start = Clock::now();
    mGame.Key("escape");
    ExpectABoxToTheLobby(start);
}

TEST_F(HostileBattle, AGiveUpAnsweredWithAnEmoteEveryThreeSecondsLeadsToTheLobby) {
    EnterThroughLink();
    StartMatch();
    PlayToDice();
    const std::string emote = Emote();
    mLink->TakeOver(E_PACKET::LNP_QUIT_ROOM, emote);
    mLink->Repeat(emote, 1.0 / 3, 90);
    const Clock::time_point start = Clock::now();
    GiveUp();
    ExpectABoxToTheLobby(start);
    EXPECT_GE(mLink->SentOfItsOwn(), 3);
}

// Five times a second for half a minute, a true snapshot of the running match that nobody asked for.
TEST_F(HostileBattle, RejoinInfoThatNobodyAskedForReloadsNothing) {
    EnterThroughLink();
    StartMatch();
    PlayToDice();
    const std::string health = mGame.Look().TextOf("PlayerPanel/Column/Body/Health/HealthValue");
    ASSERT_THAT(health, Not(IsEmpty()));
    const double before = mGame.ResidentMegabytes();
    mLink->Repeat(mLink->Rejoin(mVid, mMatchKey), 5, 30);
    double peak = 0;
    for (const Clock::time_point start = Clock::now(); SecondsSince(start) < 31;) {
        mGame.Step(30, true);
        const View view = mGame.Look();
        ASSERT_FALSE(view.Shows("Report a problem"));
        ASSERT_EQ(view.scene, "sc_ingame");
        peak = std::max(peak, mGame.ResidentMegabytes());
    }
    EXPECT_GE(mLink->SentOfItsOwn(), 140);
    std::cout << Format("rejoin info: {0} MB before and at most {1}\n", before, peak);
    EXPECT_LT(peak - before, kRejoinsRise + kHeldBack) << "megabytes";
    const std::string log = mGame.Log();
    EXPECT_THAT(log, Not(HasSubstr("uInGameScene::Process_SNP_RECONN_INFO\n")));
    EXPECT_EQ(mGame.Look().TextOf("PlayerPanel/Column/Body/Health/HealthValue"), health);

    GiveUp();
    mGame.WaitText("Defeat", 60);
}

// 5,000 emotes a second for 20 s, about 6 MB in all: the game stays lively however much of it it takes in. It keeps to
// real time, as a player's would, so that each step of 30 frames should take half a second.
TEST_F(HostileBattle, AFloodOfEmotesNeitherFreezesTheGameNorFillsItsMemory) {
    EnterThroughLink();
    StartMatch();
    PlayToDice();
    const double before = mGame.ResidentMegabytes();
    mLink->Repeat(Emote(), 5000, 20);
    double slowest = 0, peak = 0;
    int steps = 0;
    bool lost = false;
    for (const Clock::time_point start = Clock::now(); SecondsSince(start) < 22 && !lost; ++steps) {
        const Clock::time_point step = Clock::now();
        mGame.Step(30, true);
        slowest = std::max(slowest, SecondsSince(step));
        peak = std::max(peak, mGame.ResidentMegabytes());
        lost = mGame.Look().CanTouch("OkRow/Ok");
    }
    std::cout << Format("flood: {0} steps, the slowest {1} s, {2} MB before and at most {3}, {4} emotes sent, {5}\n",
                        steps, slowest, before, peak, mLink->SentOfItsOwn(), lost ? "the link lost" : "the match on");
    EXPECT_LT(slowest, 3) << "seconds";
    EXPECT_LT(peak - before, kFloodsRise + kHeldBack) << "megabytes";
    const std::string log = mGame.Log();
    EXPECT_LT(std::ranges::count(log, '\n'), 2000) << "log lines";
    if (lost) {
        mGame.Tap("OkRow/Ok");
        return;
    }
    GiveUp();
    mGame.WaitText("Defeat", 60);
    // Once a whole second has brought fewer frames than a burst's, or at the latest when the link closes, one line
    // tells what the burst left out of the log. The game kept up with it: it never passed its bound, and is named no
    // flood.
    mPlayer.LeaveResult();
    WaitForLobby(mGame);
    const std::string after = mGame.Log();
    const auto count = [&](std::string_view part) {
        size_t found = 0;
        for (size_t at = after.find(part); at != std::string::npos; at = after.find(part, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count("lines of the log left out"), 1u);
    EXPECT_EQ(count("flood"), 0u);
}

// What a server may name is bounded by the board: a state past it is unreadable, and nothing is made of it. A frame of
// many events that are within every bound is taken in over frames, and shows what the screen can show. One game plays
// the cases in turn, the rejoin last, as the server's match goes on without the player.
TEST_F(HostileBattle, StatesPastTheBoardAreRefusedAndManyEventsAreTakenInOverFrames) {
    using Snapshot = pack_SNP_RECONN_INFO;
    constexpr int kManyEvents = 65536;
    const auto rejoinWith = [this](void (*spoil)(Snapshot&)) { return [this, spoil] { RejoinWith(spoil); }; };
    const auto frameOf = [this](E_PACKET event, std::string_view format) {
        return [this, event, format] {
            const std::string text = Format(format, mStandIn.Match().Enemy().id);
            const std::vector<int> ids(kManyEvents, ToInt(event));
            mLink->Repeat(Batch(ids, std::vector<std::string>(ids.size(), text)), 1, 1);
        };
    };
    const struct {
        const char* name;
        std::function<void()> send;
        /// The box that the player then sees, or none while the match goes on.
        const char* box;
    } cases[] = {
        {"a frame of 65,536 emotes", frameOf(E_PACKET::JSON_EMOTION, R"({{"actor_guid":{0},"emotion_id":1}})"),
         nullptr},
        {"a frame of 65,536 notices", frameOf(E_PACKET::JSON_NOTI, R"({{"type":0}})"), nullptr},
        {"rejoin info with 45,000 minions more", rejoinWith([](Snapshot& snapshot) {
             SHOT_MINION_STAT minion;
             minion.tid = 20010310;
             for (int each = 0; each < 45000; ++each) {
                 minion.owner = each % 2;
                 minion.status = Format(R"({{"oid":{0},"cellpos":3}})", 500 + each);
                 snapshot.minions.push_back(minion);
             }
         }),
         "Your match could not be rejoined.\nYou will go to the lobby."},
    };
    EnterLobby();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        RouteThroughLink();
        StartMatch();
        PlayToDice();
        const double before = mGame.ResidentMegabytes();
        each.send();
        double slowest = 0;
        const Clock::time_point start = Clock::now();
        for (bool over = false; !over;) {
            const Clock::time_point step = Clock::now();
            mGame.Step(30, true);
            slowest = std::max(slowest, SecondsSince(step));
            over = each.box ? mGame.Look().Shows(each.box) || SecondsSince(start) > 60 : SecondsSince(start) > 15;
        }
        std::cout << Format("{0}: the slowest step {1} s, {2} MB before and at most {3}\n", each.name, slowest, before,
                            mGame.PeakMegabytes());
        EXPECT_LT(slowest, 3) << "seconds";
        EXPECT_LT(mGame.PeakMegabytes() - before, kFloodsRise + kHeldBack) << "megabytes";
        mGame.Shot(each.box ? "hostile_state_box" : "hostile_many_events");
        if (each.box) {
            ASSERT_TRUE(mGame.Look().Shows(each.box));
            mGame.Tap("OkRow/Ok");
            WaitForLobby(mGame);
        } else {
            ASSERT_FALSE(mGame.Look().CanTouch("OkRow/Ok")) << "the link is lost";
            GiveUp();
            mGame.WaitText("Defeat", 60);
            mPlayer.LeaveResult();
            WaitForLobby(mGame);
        }
    }
}

// What a link holds, against a network that stalls now and then under an honest match, and a server that claims a body
// larger than the game would ever hold and sends it slowly. One row a case: the match goes on for `seconds` with no
// flood named, or the link is lost within them.
struct LinkCase {
    const char* name;
    std::function<void(MeddlingLink&, const std::string& emote)> meddle;
    double seconds;
    bool lost;
};

const LinkCase kLinkCases[] = {
    // 150 emotes a second, and a stall of 2 s every 5 that releases 300 of them at once.
    {"AStallingNetworkUnderAnHonestMatch",
     [](MeddlingLink& link, const std::string& emote) {
         link.Repeat(emote, 150, 30);
         link.Stall(2, 5);
     },
     20, false},
    // The frame's header comes at once; its body never ends before the game would have to hold 16 MiB.
    {"AClaimOfMoreThanTheGameHolds",
     [](MeddlingLink& link, const std::string&) {
         const auto header =
             packet_header{.meProtocol = E_PACKET::SNP_COMMON_JSON, .mPacketSize = packet_header::kMaxBodySize}
                 .ToBytes();
         const std::string chunk(64 << 10, 'x');
         link.Send(std::string(header.begin(), header.end()) + chunk);
         link.Repeat(chunk, 8, 30);
     },
     5, true},
};

class LinkBounds : public HostileBattle, public WithParamInterface<LinkCase> {};

TEST_P(LinkBounds, HoldWhatTheGameCanAndNameAFloodOnlyPastThem) {
    const LinkCase& row = GetParam();
    EnterThroughLink();
    StartMatch();
    PlayToDice();
    row.meddle(*mLink, Emote());
    const Clock::time_point start = Clock::now();
    bool lost = false;
    while (!lost && SecondsSince(start) < row.seconds) {
        mGame.Step(30, true);
        lost = mGame.Look().CanTouch("OkRow/Ok");
    }
    std::cout << Format("{0}: {1} s, {2} sent of the link's own, {3}\n", row.name, SecondsSince(start),
                        mLink->SentOfItsOwn(), lost ? "the link lost" : "the match on");
    EXPECT_EQ(lost, row.lost);
    if (lost) {
        mGame.Shot("hostile_battle_claim");
        mGame.Tap("OkRow/Ok");
        return;
    }
    EXPECT_GT(mLink->SentOfItsOwn(), 100);
    EXPECT_THAT(mGame.Log(), Not(HasSubstr("flood")));
    GiveUp();
    mGame.WaitText("Defeat", 60);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkBounds, ValuesIn(kLinkCases),
                         [](const TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

}  // namespace
