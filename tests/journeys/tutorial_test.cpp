/*
 * Plays the tutorial as a new player, once to the victory and once by staying idle and being
 * skipped. The fixture signs in and waits for the first hint, so a test starts at the first
 * message. Read(), Follow() and PlayCard() each wait for a hint, take a picture and then do what
 * it asks, so their order is the order of the tutorial itself. Both tests end in
 * ExpectLobbyForGood().
 */
#include "tests/support/journey.h"

namespace {

class TutorialJourney : public Journey {
protected:
    explicit TutorialJourney(std::vector<std::string> flags = {}) : Journey(WithTutorials(std::move(flags))) {
        SignIn();
        mGame.WaitShown("Continue/Hint/Label");
    }

    // Static, because it runs before the base class is built. The setting goes last, after the
    // flags of the caller.
    static std::vector<std::string> WithTutorials(std::vector<std::string> flags) {
        flags.insert(flags.end(), {"--set", "SkipTutorial=false"});
        return flags;
    }

    // Half a second for the panels to come to rest, so that pictures and positions do not depend
    // on the moment.
    void Settle(std::string_view shot) {
        mGame.Step(30);
        mGame.Shot(shot);
    }

    void Read(std::string_view message) {
        mGame.WaitText(message);
        Settle(message);
        mGame.Tap("Continue/Tap");
    }

    // The hint is only a part of the text on screen. The button is the one that the hint asks for,
    // not the general Continue.
    void Follow(std::string_view hint, std::string_view button) {
        mGame.WaitText(hint);
        Settle(hint);
        mGame.Tap(button);
    }

    // The whole text has to equal the name, and the first match counts. A missing card throws, so
    // no drag starts from a place that is not there.
    Vector2 PlaceOfCard(std::string_view name) {
        const View view = mGame.Look();
        const auto label = std::ranges::find(view.items, name, &View::Item::text);
        if (label == view.items.end()) throw std::runtime_error("no card " + std::string(name));
        return label->Centre();
    }

    void PlayCard(std::string_view hint, std::string_view name) {
        mGame.WaitText(hint);
        Settle(hint);
        // Read after Settle(), when the hand no longer moves. A card at (640, 650) is dragged to
        // (540, 350), up onto the board.
        const Vector2 card = PlaceOfCard(name);
        mGame.Drag(card, card - Vector2(100, 300));
    }

    /// A finished tutorial is not played again.
    void ExpectLobbyForGood() {
        mGame.WaitScene("sc_lobby");
        // Counted before the restart, which must not play or report the tutorial again.
        EXPECT_THAT(mStandIn.Requests("AchieveTutorCompleteReq"), testing::SizeIs(1));
        Restart();
        mGame.WaitScene("sc_lobby");
    }
};

TEST_F(TutorialJourney, ANewPlayerIsGuidedToAVictoryAndIntoTheLobby) {
    Read("Welcome to Vellomar");
    Read("This is your rival");
    Read("Each turn you draw");
    Follow("stopped the gauge on Low", "Dice/Roll");
    Read("Minions cost gold");

    mGame.WaitText("Drag the Recruit");
    // Ending the turn with a card in hand must be refused with a hint, and the turn must go on.
    mGame.Tap("Right/EndTurn");
    mGame.WaitText("still have a card");
    Settle("too early");
    // Press and release at the same place only pick the card up and put it back, so the drag below
    // can start there again.
    const Vector2 recruit = PlaceOfCard("Recruit");
    mGame.Pointer("press", recruit);
    mGame.WaitText("let go to summon");
    Settle("picked");
    mGame.Pointer("release", recruit);
    mGame.Step(30);
    mGame.Drag(recruit, recruit - Vector2(100, 300));

    // The cell beside the wanted one is lit too, but neither its button nor the board takes the tap.
    mGame.WaitText("up to two cells");
    mGame.Pointer("tap", mGame.Look().Find("CellButtons/Cell4")->Centre());
    Follow("up to two cells", "CellButtons/Cell3");
    Read("guards its cell");
    Follow("button turns gold", "Right/EndTurn");

    Read("has a minion too");
    Follow("so roll Low", "Dice/Roll");
    Read("each side strikes once");
    Read("Skills cost mana");
    PlayCard("Drag Practice Swing", "Practice Swing");
    Follow("Tap your rival", "CellButtons/Cell5");
    Follow("all for now", "Right/EndTurn");
    Read("Your Recruit fell");

    Read("Count the cells");
    Follow("stopped it on High", "Dice/Roll");
    Read("as many cards");
    // The wrong card on purpose: the next hint says that Deep Breath comes first, and Mighty Blow
    // is still in hand for later.
    PlayCard("Start with Deep Breath", "Mighty Blow");
    PlayCard("Deep Breath comes first", "Deep Breath");
    Read("risen from 3 to 5");
    PlayCard("let them have", "Mighty Blow");
    Follow("Tap your rival", "CellButtons/Cell3");
    Read("5 health left");
    EXPECT_EQ(mGame.Look().TextOf("EnemyPanel/Column/Body/Health/HealthValue"), "5");
    Follow("all for now", "Right/EndTurn");
    Read("Each full lap");

    Follow("Victory!", "prIngameresult_Tutorial/Continue");
    Read("you know the game now");
    EXPECT_THAT(mGame.Log(), testing::Not(testing::HasSubstr("uGroupAction is null")));
    // The tutorial is played without asking the server for a room.
    EXPECT_THAT(mStandIn.Requests("JoinRoomReq"), testing::IsEmpty());
    ExpectLobbyForGood();
}

TEST_F(TutorialJourney, AnIdlePlayerIsAskedAndThenSkipped) {
    // The longest wait for something that comes only after the player has been idle for long.
    constexpr double kPatience = 200;
    mGame.WaitText("Still there?", kPatience);
    Settle("idle");
    // Read after the half second of Settle(), so the value depends on that wait.
    EXPECT_EQ(mGame.Look().TextOf("Clock/Time"), "59");
    mGame.TapText("Keep playing");
    Read("Welcome to Vellomar");

    // The button works through the input lock.
    mGame.WaitText("This is your rival");
    mGame.Tap("Buttons/SkipBattle");
    Follow("Skip the tutorial?", "OkCancelRow/Cancel");

    // So does a retry box, and through the veil that the skip has lowered.
    mStandIn.Order({.on = "AchieveTutorCompleteReq", .status = 500});
    // Nobody answers this time, so the question leads to the skip, whose report meets the error
    // ordered above.
    mGame.WaitText("Still there?", kPatience);
    mGame.WaitShown("prPopupMessageBox_0614", kPatience);
    Settle("retry under the veil");
    // Drops the failed report, so that ExpectLobbyForGood() counts only the repeated one.
    mStandIn.ForgetRequests();
    mGame.TapText("OK");
    mGame.WaitLog("Tutorial_Skip", kPatience);
    mGame.WaitScene("sc_lobby");
    mGame.Step(60);
    EXPECT_FALSE(mGame.Look().Shows("This is your rival"));
    ExpectLobbyForGood();
}

}  // namespace
