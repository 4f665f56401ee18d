/*
 * Drives the game's lobby and its chain of growth stages through taps, drags and waits, with the
 * account's state and the server's answers set through `mStandIn`. `GrowthJourney` holds the
 * shared steps: open the chain, start a stage, wait for a hint and tap. `ChallengeJourney` adds a
 * small model of the board, the player's cell and the bushes still open, which its dice rolls and
 * cards keep up to date and its plans read to choose the next move. `LobbyGuidanceJourney` turns
 * the tutorial on and checks what may be touched at each step. State is arranged before the chain
 * is opened, and the requests counted afterwards tell whether the game reported what it should.
 */
#include <set>

#include "platform/core/text.h"
#include "tests/support/lobby_journey.h"
#include "tests/support/match_player.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kRingCells = 10;
constexpr const char* kResult = "prIngameresult_Tutorial";

// A rectangle is left, top, width and height. The comparisons are strict, so rectangles that
// merely share an edge do not meet: {0,0,10,10} and {10,0,5,5} fail at 10 < 10.
bool Meet(const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

/// An account that has had the rewards of all earlier stages.
std::string AtStage(int stage) {
    std::vector<int> rewarded;
    // Stage 7 yields 1 to 6, stage 1 an empty list, and stage 21 the whole chain of 20, which
    // leaves no stage to play.
    for (int tid = 1; tid < stage; ++tid) rewarded.push_back(tid);
    return R"({"growth":{"cleared":false,"rewarded":)" + ToJson(rewarded) + "}}";
}

class GrowthJourney : public LobbyJourney {
protected:
    using LobbyJourney::LobbyJourney;

    void Settle(std::string_view shot) {
        mGame.Step(40);
        mGame.Shot(shot);
    }

    void OpenChain() {
        OpenWindow("Menu/Growth");
        mGame.WaitShown("prHighGrowth/Mission/Task");
        mGame.Step(30);
    }

    void QuickStart() {
        mGame.Tap("Mission/Start");
        mGame.Tap("QuickStart/Start");
    }

    // The hint is waited for before the tap, so the tap cannot land on the screen before it; the
    // same words name the screenshot.
    void Follow(std::string_view hint, std::string_view button) {
        mGame.WaitText(hint);
        Settle(hint);
        mGame.Tap(button);
    }

    void Read(std::string_view message) { Follow(message, "Continue/Tap"); }
};

TEST_F(GrowthJourney, TheWindowShowsTheCurrentStageAndItsLists) {
    EnterLobby(AtStage(7));
    // The first opening is answered with an error code; `OpenChain` then opens the window again
    // and must find the chain, so a refusal may not leave the menu stuck.
    mStandIn.Order({.on = "SfgListReq", .retCode = 10004});
    OpenWindow("Menu/Growth");
    OpenChain();
    Settle("chain");
    const View chain = mGame.Look();
    EXPECT_EQ(chain.TextOf("Mission/Task"), "Visit the shop.");
    EXPECT_EQ(chain.TextOf("Mission/Plays"), "Stages left today: 5");
    // Stage 5 lies behind, and stage 10 ahead.
    EXPECT_LT(chain.Find("Prize/Small")->Centre().x, chain.Find("Prize/Large")->Centre().x);

    Follow("Current stage", "Mission/Tip");
    Follow("A free box arrives", "Tip/Close");
    mGame.Tap("Head/Guide");
    Follow("New chances in", "Guide/Close");
    for (const char* list : {"Mission/Prize", "Mission/Total", "Prize/Large", "Prize/Small"}) {
        mGame.Tap(list);
        Follow("Stage Rewards", "Product/Close");
    }

    // Two ways to have nothing left: a cleared stage on a day that already counts five, and
    // rewards taken for all 20. The first is cleared and still must offer no claim.
    for (const std::string& finished :
         {std::string(R"({"growth":{"cleared":true},"today":{"growthStages":5}})"), AtStage(21)}) {
        // The window is still open from the steps above or from the previous round, and has to be
        // closed so that reopening it shows the newly arranged account.
        mGame.Tap("prHighGrowth/Exit/Close");
        mStandIn.Arrange(finished);
        mGame.Step(40);
        OpenChain();
        EXPECT_TRUE(mGame.Look().Shows("All done for now"));
        EXPECT_FALSE(mGame.Look().Find("Mission/Claim"));
    }
    // The account is now past stage 20: the last task stays on show, but its tip must not open.
    mGame.Tap("Mission/Tip");
    Settle("finished");
    EXPECT_EQ(mGame.Look().TextOf("Mission/Task"), "Win the last trial.");
    EXPECT_FALSE(mGame.Look().Find("Tip/Text"));
}

/// Plays the stages by taps and drags, and keeps its own count of the board.
class ChallengeJourney : public GrowthJourney {
protected:
    // Low means a die of 3 or less, high anything above; `Roll` checks that the press gave the
    // half asked for.
    enum Gauge { kLow, kHigh };
    using Turn = std::function<void()>;

    ChallengeJourney() { EnterLobby(); }

    /// Repeats the turn until the stage ends, and tells whether it was won.
    bool Play(int stage, std::string_view goal, const Turn& turn) {
        mStandIn.Arrange(AtStage(stage));
        // Requests of earlier plays are dropped, so the count of `SfgUpdateReq` below belongs to
        // this play alone.
        mStandIn.ForgetRequests();
        OpenChain();
        QuickStart();
        Read(goal);
        // The switch is made in the first play of a test, and later plays rely on the setting
        // lasting. The goal must be read away first, as its message lies before the match.
        if (!std::exchange(mManualDice, true)) SwitchToManualDice();
        // Every stage starts from cell 0, wherever the last play's count ended.
        mCell = 0;
        while (EndTurnUntilDice()) turn();
        mGame.Step(90);
        const View result = mGame.Look();
        const bool won = result.Find("Victory/Success") != nullptr;
        mGame.Shot(Format("stage {0} {1}", stage, won ? "won" : "lost"));
        // The result repeats the goal after a loss and leaves it out after a win, hence the
        // comparison with `!won`.
        EXPECT_EQ(Contains(result.TextOf("prIngameresult_Tutorial/Goal/Label"), goal), !won);
        MatchPlayer(mGame, kResult).LeaveResult();
        WaitForLobby(mGame);
        // A win is reported to the server once, a loss not at all.
        EXPECT_THAT(mStandIn.Requests("SfgUpdateReq"), SizeIs(won ? 1 : 0));
        EXPECT_FALSE(mGame.Look().Shows(goal));
        return won;
    }

    /// The dice can spoil the best plan.
    void PlayUntil(bool win, int stage, std::string_view goal, const Turn& turn, const Turn& prepare = [] {}) {
        constexpr int kTries = 30;
        for (int i = 0; i < kTries; ++i) {
            // Runs before every try, not just the first, since a plan may use up its own state, as
            // `TakeBushes` empties `mWanted`.
            prepare();
            if (Play(stage, goal, turn) == win) return;
        }
        ADD_FAILURE() << "stage " << stage << " was never " << (win ? "won" : "lost");
    }

    /// Then the gauge starts at the press, so the length of the press decides.
    void SwitchToManualDice() {
        mGame.WaitShown("Dice/Roll");
        mGame.Key("escape");
        mGame.Tap("Body/Dice/Auto");
        mGame.Tap("Body/Resume");
    }

    static bool IsOver(const View& view) { return view.Find(Format("{0}/Continue", kResult)) != nullptr; }

    /// False once the stage has ended. Nothing shows that a move is still playing, so this and `Use` try until it
    /// works.
    bool EndTurnUntilDice() {
        // The condition also acts: while neither the result nor the dice is there, each look tries
        // the end turn button. The dice is checked first, so a turn that has not rolled yet is
        // never ended, and the first turn begins without a press.
        return !IsOver(mGame.WaitUntil([&](const View& view) {
            if (IsOver(view) || view.CanTouch("Dice/Roll")) return true;
            mGame.Try("tap", "path", "Right/EndTurn");
            return false;
        }));
    }

    void Roll(Gauge gauge) {
        const Vector2 die = mGame.Look().Find("Dice/Roll")->Centre();
        mGame.Pointer("press", die);
        // The length of the press picks the half of the gauge: 5 frames for low, 45 for high.
        mGame.Step(gauge == kLow ? 5 : 45);
        mGame.Shot("roll");
        mGame.Pointer("release", die);
        const std::string log = mGame.Log();
        constexpr std::string_view kKey = "\"dice_value\":";
        // The newest `dice_value` in the log is this roll's, hence the search from the end. One
        // digit is read.
        const int dice = log[log.rfind(kKey) + kKey.size()] - '0';
        EXPECT_EQ(dice > 3, gauge == kHigh);
        // The ring wraps: from cell 8 a die of 5 gives 13 % 10, cell 3.
        mCell = (mCell + dice) % kRingCells;
    }

    void Use(std::string_view card, int cell) {
        // Drags the card to half its height on the screen until the choice of a cell appears. The
        // name is looked up anew each time because cards in the hand may have moved, and the path
        // keeps out the same text elsewhere.
        const View choice = mGame.WaitUntil([&](const View& view) {
            if (IsOver(view) || view.Find("SelectCell/Back/Label")) return true;
            const auto name = std::ranges::find_if(view.items, [&](const View::Item& item) {
                return item.text == card && Contains(item.path, "/PlayerHand/");
            });
            if (name != view.items.end()) mGame.Drag(name->Centre(), {name->Centre().x, name->Centre().y / 2});
            return false;
        });
        // The roll or an earlier card may have ended the stage; the rest of the turn's plan then
        // does nothing, and `Play` sees the result.
        if (IsOver(choice)) return;
        Settle(card);
        mGame.Tap(Format("Ring/Cell{0}", cell));
    }

    void Leap(int cell) {
        Use("Heroic Leap", cell);
        // Set even when `Use` returned early on an ended stage, which does no harm as `Play`
        // starts again from 0.
        mCell = cell;
    }

    // The shorter way round the ring: from cell 9 to cell 1 is min(8, 10 - 8) = 2.
    int DistanceTo(int cell) const { return std::min(std::abs(cell - mCell), kRingCells - std::abs(cell - mCell)); }

    /// Summons wherever it can, leaps onto a bush that is still wanted, and summons again.
    void TakeBushes() {
        constexpr int kSummonReach = 2, kLeapReach = 3;
        const auto summon = [&] {
            // Walks a copy, since the body erases from `mWanted` and would otherwise invalidate
            // the loop's own iterator.
            for (const int bush : std::set(mWanted)) {
                // A bush with a weasel is passed over until the player has stood on it.
                if (mWeasels.contains(bush) || DistanceTo(bush) > kSummonReach) continue;
                Use("Bush Fox", bush);
                mWanted.erase(bush);
            }
        };
        Roll(kLow);
        summon();
        // Takes the lowest numbered bush within reach, not the nearest. With weasels on 1, 5 and 9
        // and a roll to cell 2, nothing can be summoned; bush 1 is one cell away, so the player
        // leaps there, its weasel is struck off, and the fox goes onto it in the same turn.
        const auto next =
            std::ranges::find_if(mWanted, [&](int bush) { return bush != mCell && DistanceTo(bush) <= kLeapReach; });
        if (next != mWanted.end()) {
            Leap(*next);
            mWeasels.erase(mCell);
            summon();
        }
        // Without a leap, a weasel on the cell where the turn ends counts as gone from the next
        // turn on.
        mWeasels.erase(mCell);
    }

    bool mManualDice = false;
    int mCell = 0;
    // Bushes still without a fox, and bushes still held by a weasel. Both are used up by
    // `TakeBushes` and must be refilled before each try.
    std::set<int> mWanted, mWeasels;
};

TEST_F(ChallengeJourney, TheFirstTwoStagesAreLostAndWonAndAClaimOpensTheNext) {
    EXPECT_FALSE(Play(1, "never end a turn on an ogre", [&] { Roll(kLow); }));
    // Wins by steering: high from the start reaches 4 or beyond, and from 4 or 5 a low roll moves
    // on by at most 3. It has to win at the first try, unlike the plans given to `PlayUntil`.
    EXPECT_TRUE(Play(1, "never end a turn on an ogre", [&] { Roll(mCell == 4 || mCell == 5 ? kLow : kHigh); }));
    EXPECT_THAT(mStandIn.Requests("JoinRoomReq"), IsEmpty());

    OpenChain();
    Follow("Claim", "Mission/Claim");
    mGame.WaitShown("prPopup_RandomReward");
    Settle("claimed");
    mGame.Key("escape");
    Follow("Place every archer", "prHighGrowth/Exit/Close");
    mGame.Step(40);

    const auto summon = [&](int archers) {
        Roll(kLow);
        // Archers go on the player's own cell and the ones after it, wrapping at the end: from
        // cell 9 three go to 9, 0 and 1.
        for (int i = 0; i < archers; ++i) Use("Trial Archer", (mCell + i) % kRingCells);
    };
    EXPECT_FALSE(Play(2, "all three archers", [&] { summon(2); }));
    EXPECT_TRUE(Play(2, "all three archers", [&] { summon(3); }));
}

TEST_F(ChallengeJourney, TheHarderLapsAreLostAndWon) {
    EXPECT_FALSE(Play(10, "Five ogres", [&] { Roll(kHigh); }));
    PlayUntil(true, 10, "Five ogres", [&] { Roll(mCell == 0 ? kLow : kHigh); });

    EXPECT_FALSE(Play(19, "get away with", [&] {
        Roll(kHigh);
        Leap(7);
    }));
    EXPECT_TRUE(Play(19, "get away with", [&] {
        Roll(mCell == 0 ? kLow : kHigh);
        // From 1 the leap goes to 2, as 5 would be four cells off and a leap reaches three. From 8
        // it goes back to 5, since 8 is the cell already stood on. A roll of 3 from the start, for
        // example, leaps 3 to 5; a 4 then gives 9, which leaps back to 8.
        Leap(mCell == 1 ? 2 : mCell <= 3 ? 5 : mCell == 8 ? 5 : 8);
    }));
}

TEST_F(ChallengeJourney, TheBushStagesAreLostAndWon) {
    const struct {
        int stage;
        const char* goal;
        std::set<int> bushes;
        bool weasels;
    } kStages[] = {{5, "each of the three bushes", {1, 5, 9}, false},
                   {15, "drive out the weasels", {1, 5, 9}, true},
                   {20, "Take all three bushes", {2, 4, 6}, true}};
    for (const auto& each : kStages) {
        // Rolling on without summoning a single fox must lose.
        EXPECT_FALSE(Play(each.stage, each.goal, [&] { Roll(kHigh); }));
        PlayUntil(
            true, each.stage, each.goal, [&] { TakeBushes(); },
            [&] {
                mWanted = each.bushes;
                mWeasels = each.weasels ? each.bushes : std::set<int>();
            });
    }
}

class LobbyGuidanceJourney : public GrowthJourney {
protected:
    // Overrides the setting that would skip the tutorial, so that the lobby's guidance runs.
    LobbyGuidanceJourney() : GrowthJourney({"--set", "SkipTutorial=false"}) {}

    /// Only that button and the skip can be touched, and no text of the screen lies under the skip.
    void FollowHand(std::string_view hint, std::string_view button) {
        mGame.WaitText(hint);
        // The shot is named by the hint and the last part of the path, `Growth` for `Menu/Growth`.
        // A path without a slash is used whole, as npos + 1 is 0.
        Settle(Format("{0} {1}", hint, button.substr(button.rfind('/') + 1)));
        const View view = mGame.Look();
        const View::Item* skip = view.Find("prTutorialUI/Skip");
        ASSERT_TRUE(skip);
        for (const View::Item& item : view.items) {
            if (item.touch) EXPECT_THAT(item.path, testing::ContainsRegex(Format("/Skip|{0}", button)));
            // The skip's own label is left out by its path, as it naturally lies within the skip.
            if (!item.text.empty() && !item.path.starts_with(skip->path) && Meet(item.rect, skip->rect))
                ADD_FAILURE() << item.path << " \"" << item.text << "\" lies under the skip";
        }
        mGame.Tap(button);
    }
};

TEST_F(LobbyGuidanceJourney, ANewcomerIsLedToTheFirstStageEvenThroughARetry) {
    EnterLobby(R"({"finishedTutorials":[101,202]})");
    Read("This is your home");
    // The list fails with a server error just as the guidance sends the player to it; OK in the
    // message box must lead on to the chain, with the guidance still in step.
    mStandIn.Order({.on = "SfgListReq", .status = 500});
    FollowHand("Tap Fast Growth", "Menu/Growth");
    mGame.WaitShown("prPopupMessageBox_0614");
    Settle("retry");
    mGame.TapText("OK");
    mGame.WaitShown("prHighGrowth/Mission/Task");
    Read("Each mark is one stage");
    FollowHand("Your first trial", "Mission/Start");
    mGame.Tap("QuickStart/Start");
    mGame.WaitText("never end a turn on an ogre");
    EXPECT_THAT(mStandIn.Requests("AchieveTutorCompleteReq"), SizeIs(1));

    // Giving up loses the stage.
    mGame.Tap("Continue/Tap");
    mGame.WaitShown("Dice/Roll");
    mGame.Key("escape");
    Settle("options");
    mGame.Tap("Body/GiveUp");
    Settle("given up");
    MatchPlayer(mGame, kResult).LeaveResult();
    WaitForLobby(mGame);
    // Losing the stage must not bring the guidance back, nor report the stage as won.
    EXPECT_FALSE(mGame.Look().Shows("This is your home"));
    EXPECT_FALSE(mGame.Look().Shows("never end a turn on an ogre"));
    EXPECT_THAT(mStandIn.Requests("SfgUpdateReq"), IsEmpty());
}

TEST_F(LobbyGuidanceJourney, TheGuidanceEndsAtTheQuickStartWhoseButtonStaysToTryAgain) {
    EnterLobby(R"({"finishedTutorials":[101,202]})");
    Read("This is your home");
    FollowHand("Tap Fast Growth", "Menu/Growth");
    mGame.WaitShown("prHighGrowth/Mission/Task");
    Read("Each mark is one stage");
    FollowHand("Your first trial", "Mission/Start");
    mGame.Tap("QuickStart/Cancel");
    Settle("quick start cancelled");
    EXPECT_FALSE(mGame.Look().Shows("Your first trial"));
    EXPECT_THAT(mStandIn.Requests("AchieveTutorCompleteReq"), SizeIs(1)) << "the guidance ended at the quick start";
    mGame.Tap("Mission/Start");
    mGame.Tap("QuickStart/Start");
    mGame.WaitText("never end a turn on an ogre");
}

TEST_F(LobbyGuidanceJourney, TheIntroductionCanBeSkippedAndEachErrandIsShown) {
    EnterLobby(R"({"finishedTutorials":[101,202]})");
    Read("This is your home");
    Follow("Tap Fast Growth", "prTutorialUI/Skip");
    Follow("Skip the tutorial?", "OkCancelRow/Ok");

    const struct {
        int stage;
        const char* button;
        const char* lesson;
    } kErrands[] = {{3, "Tabs/Champions", "Each champion has"},     {6, "Tabs/Decks", "These are the cards"},
                    {7, "Tabs/Shop", "Boxes hold new cards"},       {9, "Tabs/Decks", "see it up close"},
                    {12, "Menu/Quests", "Finish them as you play"}, {14, "Tabs/Decks", "Missing a minion"},
                    {17, "Menu/Achievements", "count all that"},    {4, "Matches/Training", nullptr}};
    for (const auto& errand : kErrands) {
        mStandIn.Arrange(AtStage(errand.stage));
        OpenChain();
        QuickStart();
        FollowHand("Close this window", "prHighGrowth/Exit/Close");
        FollowHand("Tap here", errand.button);
        // The entry without a lesson leads into a training match instead of back to the lobby, so
        // it has to stay last in the table.
        if (!errand.lesson) break;
        Read(errand.lesson);
        mGame.Step(40);
        // A tab is left by going back to the battle tab, a window from the menu by escape; either
        // way the next round finds the lobby.
        Contains(errand.button, "Tabs/") ? GoTo("Battle") : mGame.Key("escape");
        mGame.Step(40);
    }
    mGame.WaitScene("sc_ingame");
    // One update for each errand, the training match included: eight in all.
    EXPECT_THAT(mStandIn.Requests("SfgUpdateReq"), SizeIs(std::size(kErrands)));
    EXPECT_THAT(mStandIn.Requests("AchieveTutorCompleteReq"), SizeIs(1));
}

TEST_F(LobbyGuidanceJourney, ALockedLobbyOffersOnlyTheChainUntilItIsOpened) {
    SignIn();
    mStandIn.Arrange(R"({"uiState":0})");
    mGame.WaitShown("Menu/Growth");
    Settle("locked");
    // Whatever can be touched in the locked lobby must match one of these names anywhere in its
    // path, so a new button there fails the test until it is listed.
    for (const View::Item& item : mGame.Look().items) {
        if (item.touch)
            EXPECT_THAT(item.path,
                        testing::ContainsRegex("Growth|Profile|Rank/Info|Deck/Current|Tabs/Battle|Community"));
    }
    OpenChain();
    mStandIn.Arrange(R"({"uiState":2})");
    // The lobby is unlocked while the chain's window is open; the game gets 240 frames to learn of
    // it, and the message is read once the window is closed.
    mGame.Step(240);
    mGame.Tap("prHighGrowth/Exit/Close");
    Read("The whole lobby is open");
    mGame.Step(40);
    EXPECT_TRUE(mGame.Look().CanTouch("Matches/Ranked"));
}

}  // namespace
