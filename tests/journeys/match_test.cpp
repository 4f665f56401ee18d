#include "net/socket/socket_manager.h"
#include "platform/core/text.h"
#include "standin/accounts/account.h"
#include "tests/support/lobby_journey.h"
#include "tests/support/match_player.h"

using namespace testing;

namespace {

using Prompt = MatchPlayer::Prompt;

/// Health, mana and gold of both champions, and then each minion's attack and health, sorted.
using Figures = std::vector<std::string>;

// Gives six entries for the champions, the player's three first, and then one for each minion.
Figures OnScreen(const View& view) {
    Figures champions, minions;
    for (const char* panel : {"PlayerPanel", "EnemyPanel"}) {
        for (const char* value : {"Health/HealthValue", "Purse/Mana/ManaValue", "Purse/Gold/Label"})
            champions.push_back(view.TextOf(Format("{0}/Column/Body/{1}", panel, value)));
    }
    for (const View::Item& item : view.items) {
        // The attack label opens a minion's entry and the health label completes it, so "2"
        // becomes "2/3". This needs each attack label to come before its own health label in the
        // view's items; a health label with no entry before it would leave back() without an
        // element.
        if (item.path.ends_with("/Status/Attack/Label")) minions.push_back(item.text);
        if (item.path.ends_with("/Status/Health/Label")) minions.back() += "/" + item.text;
    }
    // The sort makes the minions' order on the screen irrelevant. It goes by text, so "10/1"
    // stands before "2/3", which does no harm as long as OnServer sorts the same strings in the
    // same way.
    std::ranges::sort(minions);
    champions.insert(champions.end(), minions.begin(), minions.end());
    return champions;
}

// Must keep the order and format of OnScreen: Me() matches PlayerPanel and Enemy() matches
// EnemyPanel, so the match has to be the view of the player whose screen is compared.
Figures OnServer(const MatchView& match) {
    Figures champions, minions;
    for (const SeatView& seat : {match.Me(), match.Enemy()}) {
        for (const int value : {seat.health, seat.mana, seat.gold}) champions.push_back(std::to_string(value));
    }
    for (const UnitView& minion : match.minions) minions.push_back(Format("{0}/{1}", minion.attack, minion.health));
    std::ranges::sort(minions);
    champions.insert(champions.end(), minions.begin(), minions.end());
    return champions;
}

class Match : public LobbyJourney {
protected:
    /// No time limit runs, however slow the machine.
    static BattleSettings Unhurried(MatchRig rig = {}) {
        constexpr int kNever = BattleSettings::kNoLimit;
        // The rival comes without a wait, and the friend room has a finite limit of 3,000,000 ms,
        // which is 50 minutes.
        return {.rankWaitMs = 0,
                .friendRoomMs = 3'000'000,
                .loadMs = kNever,
                .mulliganMs = kNever,
                .turnMs = kNever,
                .handoverMs = kNever,
                .rig = std::move(rig)};
    }
    static void WaitForMatch(Game& game) {
        game.WaitUntil([](const View& view) { return view.scene == "sc_ingame"; }, 60, true);
    }
    void Start(const BattleSettings& settings, std::string_view button = "Matches/Ranked") {
        mStandIn.SetBattle(settings);
        EnterLobby();
        mGame.Tap(button);
        WaitForMatch(mGame);
    }
    /// The screen may still be catching up with the last request.
    void ExpectAgreement(Game& game, const std::string& vid = "") {
        // Gives the screen up to 100 looks with 12 frames between them, 1,200 frames in all.
        constexpr int kLooks = 100, kFramesBetween = 12;
        for (int look = 0; look < kLooks; ++look, game.Step(kFramesBetween)) {
            // Both sides are read anew on each look, so a server that moves on in between costs
            // only another look. A match that has a winner is not compared.
            const MatchView match = mStandIn.Match({.vid = vid});
            if (match.winner || OnScreen(game.Look()) == OnServer(match)) return;
        }
        // Compares once more, so that a failure prints both lists.
        EXPECT_EQ(OnScreen(game.Look()), OnServer(mStandIn.Match({.vid = vid})));
    }
    // Leaves the wanted prompt unanswered, for the caller to act on. The ASSERT returns from this
    // helper alone, so after such a failure the calling test still runs on.
    void PlayUntil(Prompt wanted) {
        for (Prompt prompt = mPlayer.Await(); prompt != wanted; prompt = mPlayer.Await()) {
            ASSERT_NE(prompt, Prompt::Result);
            mPlayer.Answer(prompt);
        }
    }

    MatchPlayer mPlayer{mGame};
};

TEST_F(Match, IsPlayedFromTheLobbyToTheResultAndAgreesWithTheServerEveryTurn) {
    Start(Unhurried());
    std::set<Prompt> answered;
    for (Prompt prompt = mPlayer.Await(); prompt != Prompt::Result; prompt = mPlayer.Await()) {
        // Compared before the answer is given, since the answer may change the figures.
        if (prompt == Prompt::Dice || prompt == Prompt::EndTurn) ExpectAgreement(mGame);
        if (prompt == Prompt::Card) mGame.Shot(Format("match_turn_{0}", mStandIn.Match().turn));
        mPlayer.Answer(prompt);
        answered.insert(prompt);
    }
    EXPECT_THAT(answered, IsSupersetOf({Prompt::Mulligan, Prompt::Dice, Prompt::Shop, Prompt::Card, Prompt::Cell}));

    const MatchView match = mStandIn.Match();
    EXPECT_THAT(match.complaints, IsEmpty());
    EXPECT_THAT(match.refusals, IsEmpty());
    ASSERT_TRUE(match.winner);
    // With the player in seat 0, a winner of 0 reads Victory, 1 Defeat and -1 Draw.
    mGame.WaitText(*match.winner == match.mySeat ? "Victory" : *match.winner < 0 ? "Draw" : "Defeat");
    mPlayer.LeaveResult();
    WaitForLobby(mGame);
    const int experience = mStandIn.ReadAccount().exp;
    EXPECT_GT(experience, 0);
    // Holds while one match earns less than 100, as the label shows the progress within a hundred:
    // the options test sees 130 as "30 / 100".
    EXPECT_EQ(mGame.Look().TextOf("Experience/Label"), Format("{0} / 100", experience));
    EXPECT_THAT(mGame.Log(), Not(HasSubstr("gave up waiting")));
}

TEST_F(Match, SurvivesACutAndASilentLinkAndEndsWhenThePlayerGivesUp) {
    constexpr int kGateGuard = 20010010;
    // Fixes the opening, so that the way to the first fault does not hang on chance.
    Start(Unhurried({.firstSeat = 0, .mulligan = false, .seats = {{{.hand = {kGateGuard}, .dice = {3}}}}}));
    PlayUntil(Prompt::EndTurn);
    // Each fault strikes at the end of the player's turn. Reaching the dice with equal figures
    // shows that the same match goes on, and playing to the next EndTurn puts the second fault at
    // the same point.
    for (const MatchOrder& fault : {MatchOrder{.cut = true}, MatchOrder{.silence = true}}) {
        mStandIn.Match(fault);
        mGame.WaitShown("OkRow/Ok", 120);
        mGame.Tap("OkRow/Ok");
        PlayUntil(Prompt::Dice);
        ExpectAgreement(mGame);
        mPlayer.Answer(Prompt::Dice);
        PlayUntil(Prompt::EndTurn);
    }
    EXPECT_GE(mStandIn.Match().turn, 5);

    mGame.Key("escape");
    mGame.Tap("Body/GiveUp");
    mGame.WaitText("Defeat");
    mPlayer.LeaveResult();
}

TEST_F(Match, AServerSilentFromTheMatchsSetUpOnGetsABoxWhoseOkLeadsToTheLobby) {
    mStandIn.SetBattle(Unhurried());
    EnterLobby();
    mGame.Tap("Matches/Ranked");
    // The match is set up, and the game has yet to load it: it moves only while it is asked to.
    mGame.WaitScene("sc_ingame");
    mStandIn.Match({.silence = true});
    // The match has not begun, so there is nothing to rejoin: the link is given up once its start is late.
    mGame.WaitText("Your match could not be rejoined", sMGR_SocketNet::sdLoadSeconds + 10);
    mGame.Tap("OkRow/Ok");
    WaitForLobby(mGame);
}

// A rival who comes only after 40 s: the wait owes the server nothing, and the link sends it nothing of its own, so a
// server that answers no ping outside a match keeps the player in the queue. Until the server's ready, the game has
// sent its matching request and its ready alone.
TEST_F(Match, ARankedWaitOfMoreThanHalfAMinuteSendsNothingOfItsOwnAndReachesTheMatch) {
    BattleSettings settings = Unhurried();
    settings.rankWaitMs = 40'000;
    mStandIn.SetBattle(settings);
    EnterLobby();
    mGame.Tap("Matches/Ranked");
    // Longer than WaitForMatch allows, as 40 s of it pass before the rival comes.
    mGame.WaitUntil([](const View& view) { return view.scene == "sc_ingame"; }, 70, true);
    mGame.WaitLog("pack_SNP_IM_READY", 60);
    const std::string log = mGame.Log();
    const std::string untilReady = log.substr(0, log.find("pack_SNP_IM_READY"));
    size_t sends = 0;
    // Counts the sends up to the first ready in the log; each search starts one character after
    // the last find, or it would find the same one for ever.
    for (size_t at = untilReady.find("Send_Packet_ProtoBuf"); at != std::string::npos;
         at = untilReady.find("Send_Packet_ProtoBuf", at + 1))
        ++sends;
    EXPECT_EQ(sends, 2u);
    PlayUntil(Prompt::Dice);
}

TEST_F(Match, TwoFriendsPlayAndOneWhoIsKilledInMidTurnRejoinsAndFinishes) {
    mStandIn.SetBattle(Unhurried({.maxTurn = 8}));
    EnterLobby();
    // Read before the guest signs in: the same call gives the guest's account afterwards.
    const std::string hostVid = mStandIn.ReadAccount().vid;
    mGame.Tap("Matches/Friend");
    mGame.Tap("Create/Button");
    mGame.WaitShown("Host/Time");

    Game guest(FlagsFor(mStandIn, {"--seed", "2"}));
    EnterLobby(guest);
    const std::string guestVid = mStandIn.ReadAccount().vid;
    guest.Tap("Matches/Friend");
    guest.Tap("Join/Button");
    const std::string number = FromJson<std::vector<std::string>>(mStandIn.Admin("friend-rooms")).at(0);
    // Types the room number key by key: "407" would tap Key4, Key0 and Key7.
    for (const char digit : number) guest.Tap(Format("Guest/Key{0}", digit));
    guest.Tap("Guest/Enter");
    WaitForMatch(guest);
    WaitForMatch(mGame);

    MatchPlayer guestPlayer(guest);
    bool wasKilled = false;
    constexpr int kMostMoments = 3000;
    for (int moment = 0; !mStandIn.Match().winner; ++moment) {
        ASSERT_LT(moment, kMostMoments);
        // Both games are driven from this one thread, so it peeks at each in turn; waiting for a
        // prompt of one could hold up the other, whose move it is.
        const Prompt hostPrompt = mPlayer.Peek(), guestPrompt = guestPlayer.Peek();
        if (hostPrompt == Prompt::Dice) ExpectAgreement(mGame, hostVid);
        if (guestPrompt == Prompt::Dice) ExpectAgreement(guest, guestVid);
        mPlayer.Answer(hostPrompt);
        // The exchange comes last, so it marks the kill only once the guest is at the end of a
        // turn after the second. From then on it gives true, and the guest answers as usual.
        if (guestPrompt == Prompt::EndTurn && mStandIn.Match().turn > 2 && !std::exchange(wasKilled, true)) {
            guest.Kill();
            guest.Start();
            WaitForMatch(guest);
        } else {
            guestPlayer.Answer(guestPrompt);
        }
    }
    EXPECT_TRUE(wasKilled);
    EXPECT_THAT(mStandIn.Match().complaints, IsEmpty());
    mPlayer.LeaveResult();
    guestPlayer.LeaveResult();
}

TEST_F(Match, DeveloperForcesASixDrawsAChosenCardAndRunsFast) {
    BattleSettings settings = Unhurried();
    settings.developerTools = true;
    Start(settings);
    PlayUntil(Prompt::Dice);
    mGame.Shot("dev_panels");
    mGame.Tap("DevDice/Faces/Face6");
    EXPECT_FALSE(mGame.Look().Find("Faces/Face6"));
    mGame.WaitUntil([&](const View&) { return mStandIn.Match().phase != "dice"; }, 60, true);
    // Of the six steps the first reaches cell 0, and the other five lead to cell 5.
    EXPECT_EQ(mStandIn.Match().Me().cell, 5) << "the first step leads from home onto the ring";

    mGame.Tap("Dev/Speed");
    EXPECT_EQ(mGame.Look().TextOf("Dev/Speed/Label"), "x3.0");
    // Passes the shops and leaves the first other prompt open while the developer's panel is used.
    for (Prompt prompt = mPlayer.Await(); prompt == Prompt::Shop; prompt = mPlayer.Await()) mPlayer.Answer(prompt);
    for (const char* button : {"Dev/Draw", "Groups/Magician"}) mGame.Tap(button);
    mGame.TapText("Meteor");
    // The drawn card is expected at the end of the hand.
    mGame.WaitUntil([&](const View&) { return mStandIn.Match().Me().hand.back().tid == 10002090; }, 60, true);
    mGame.Step(60);
    mGame.Shot("dev_draw");
    for (const char* button : {"Zero", "DevDraw/Window/Close"}) mGame.Tap(button);
    mGame.WaitText("Meteor");
    EXPECT_THAT(mStandIn.Match().refusals, IsEmpty());
}

TEST_F(Match, AnOpponentWithAVeryLongNameIsShownCutShortAndTheMatchPlays) {
    BattleSettings settings = Unhurried({.maxTurn = 4});
    settings.opponentName = std::string(200'000, 'W');
    Start(settings);
    const View intro = mGame.WaitUntil([](const View& view) { return !view.TextOf("Enemy/Name").empty(); });
    mGame.Shot("intro_long_name");
    EXPECT_THAT(intro.TextOf("Enemy/Name"), StartsWith("WWWW"));
    EXPECT_LT(intro.TextOf("Enemy/Name").size(), 200u);
    mPlayer.PlayToResult();
    mPlayer.LeaveResult();
}

}  // namespace
