// Battle servers that answer with the wrong thing, or with far too much, against the real game: the player can always
// leave, the game acts only on what it asked for, and a flood neither freezes it nor fills its memory.
#include "net/records/match_records.h"
#include "platform/core/text.h"
#include "proto/proto_serializer.h"
#include "proto/server_messages.h"
#include "standin/accounts/account.h"
#include "tests/support/lobby_journey.h"
#include "tests/support/match_player.h"
#include "tests/support/meddling_link.h"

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

std::string Batch(std::vector<int> ids, std::vector<std::string> packets) {
    pack_SNP_COMMON_JSON batch;
    batch.ids = std::move(ids);
    batch.packets = std::move(packets);
    return EncodeFrame(batch);
}

class HostileBattle : public LobbyJourney {
protected:
    /// Enters the lobby, and has the next match go through the meddling link.
    void EnterThroughLink() {
        constexpr int kNever = BattleSettings::kNoLimit;
        mStandIn.SetBattle({.rankWaitMs = 0,
                            .loadMs = kNever,
                            .mulliganMs = kNever,
                            .turnMs = kNever,
                            .handoverMs = kNever,
                            .rig = {.firstSeat = 0, .mulligan = false}});
        EnterLobby();
        mVid = mStandIn.ReadAccount().vid;
        JoinRoomReq join;
        join.vid = mVid;
        join.champType = 1;
        JoinRoomAck room = mStandIn.Ask(join);
        mMatchKey = room.matchKey.value();
        mLink.emplace(ParseInt(room.dcServerPort.value()).value());
        room.dcServerPort = std::to_string(mLink->Port());
        mStandIn.Order({.on = "JoinRoomReq", .body = R"({"retCode":0,"data":)" + ToJson(room) + "}"});
    }
    void StartMatch() {
        mGame.Tap("Matches/Ranked");
        mGame.WaitUntil([](const View& view) { return view.scene == "sc_ingame"; }, 60, true);
    }
    /// Until the player may roll: the match runs.
    void PlayToDice() {
        for (Prompt prompt = mPlayer.Await(); prompt != Prompt::Dice; prompt = mPlayer.Await()) {
            ASSERT_NE(prompt, Prompt::Result);
            mPlayer.Answer(prompt);
        }
    }
    std::string Emote() {
        const int rival = mStandIn.Match().Enemy().id;
        return Batch({ToInt(E_PACKET::JSON_EMOTION)}, {Format(R"({{"actor_guid":{0},"emotion_id":1}})", rival)});
    }
    /// The lost link's box, whose OK leads to the lobby, within a minute of the start.
    void ExpectABoxToTheLobby(Clock::time_point start) {
        mGame.WaitUntil([](const View& view) { return view.CanTouch("OkRow/Ok"); }, 60, true);
        EXPECT_LT(SecondsSince(start), 60);
        mGame.Shot("hostile_battle_box");
        mGame.Tap("OkRow/Ok");
        WaitForLobby(mGame);
    }
    void GiveUp() {
        mGame.Key("escape");
        mGame.Tap("Body/GiveUp");
    }

    std::string mVid, mMatchKey;
    std::optional<MeddlingLink> mLink;
    MatchPlayer mPlayer{mGame};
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

// What a link holds, against a network that stalls now and then under an honest match, a server that claims a body
// larger than the game would ever hold and sends it slowly, one that sends frames that fail, and one that trickles a
// body. One row a case: the
// match goes on for `seconds` with no flood named, or the link is lost within them; a row that bounds the log's lines
// holds it within them.
struct LinkCase {
    const char* name;
    std::function<void(MeddlingLink&, const std::string& emote)> meddle;
    double seconds;
    bool lost;
    std::optional<ptrdiff_t> mostLogLines = std::nullopt;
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
    // 1,000 frames a second for 20 s that fail: of an id that nobody handles, and a batch that cannot be read. The
    // failures of a burst are lines of the log like any other.
    {"FramesThatFailInABurst",
     [](MeddlingLink& link, const std::string&) {
         link.Repeat(MakeFrame(static_cast<E_PACKET>(9999), "") + MakeFrame(E_PACKET::SNP_COMMON_JSON, "garbage!"), 500,
                     20);
     },
     20, false, 2000},
    // A claim of 2 MiB whose body comes a byte at a time, 3,000 a second: the reads, which bring no frame, are
    // bounded in the log as a burst's frames are, and the match's ping check gives the link up.
    {"ABodyTrickledAByteAtATime",
     [](MeddlingLink& link, const std::string&) {
         const auto header = packet_header{.meProtocol = E_PACKET::SNP_COMMON_JSON, .mPacketSize = 2 << 20}.ToBytes();
         link.Send(std::string(header.begin(), header.end()));
         link.Repeat("x", 3000, 30);
     },
     30, true, 2000},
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
    if (row.mostLogLines) {
        EXPECT_LT(std::ranges::count(mGame.Log(), '\n'), *row.mostLogLines) << "log lines";
        // The first failures, before the burst began, are logged one by one, and the first brings up the form that
        // asks for a report.
        const int logged = mGame.Look().exceptions;
        EXPECT_LT(logged, 500);
        mGame.ExpectExceptions(logged);
        if (logged > 0) mGame.Tap("ProblemReport/Body/Dismiss");
    }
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
