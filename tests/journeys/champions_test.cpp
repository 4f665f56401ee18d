// The champion display, played with the pointer.
#include "platform/core/text.h"
#include "standin/accounts/account.h"
#include "tests/support/lobby_journey.h"

using testing::Contains;
using testing::IsSupersetOf;

namespace {

// The first is a champion's tid and the other three are skin ids. The tests put the skins into the
// account's JSON and look for the same numbers in skinsInUse afterwards.
constexpr int kVex = 4, kBearhide = 102, kRuby = 2002, kMoon = 3002;

class ChampionsJourney : public LobbyJourney {
protected:
    ChampionsJourney() : LobbyJourney({"--size", "1600x720"}) {}

    void Tap(std::string_view path) {
        mGame.Tap(path);
        mGame.Step(30);
    }
    void Shot(std::string_view name) {
        mGame.Step(30);
        mGame.Shot(name);
    }
    /// Each look of a slot has a name of its own.
    bool Looks(std::string_view slot, std::string_view look) {
        // A look is shown when the view holds its Name item, so slot ChampSlot_3 with look Select
        // asks for "ChampSlot_3/Select/Name".
        return mGame.Look().Find(Format("{0}/{1}/Name", slot, look)) != nullptr;
    }
    void WaitForWorn(std::vector<int> skins) {
        mGame.WaitUntil([&](const View&) {
            const auto worn = mStandIn.ReadAccount().skinsInUse;
            return std::ranges::all_of(skins, [&](int skin) { return std::ranges::count(worn, skin) > 0; });
        });
    }
};

TEST_F(ChampionsJourney, AChampionIsBoughtAndWhatIsWornLastsAfterARestart) {
    // Doubled braces come out single in the JSON. The price is 2000, so 2500 gp must leave 500.
    EnterLobby(Format(R"({{"gp":2500,"skins":[101,201,2001,3001,{0},{1},{2}]}})", kBearhide, kRuby, kMoon));
    GoTo("Champions");
    EXPECT_TRUE(Looks("ChampSlot_0", "Select"));
    Shot("champions");

    Tap("Choices/ChampSlot_3");
    EXPECT_TRUE(Looks("ChampSlot_3", "SelectLock"));
    EXPECT_EQ(mGame.Look().TextOf("Get/Buy/Row/Label"), "2000");
    Shot("champions_for_sale");
    Tap("Get/Buy");
    EXPECT_EQ(mGame.Look().TextOf("prPopup_ChampDisplay/Body/Name"), "Vex");
    Shot("champions_buy");
    Tap("prPopup_ChampDisplay/Body/Ok");
    // The slot changes from SelectLock to Select when the purchase is through; the account is read
    // only after that.
    mGame.WaitUntil([&](const View&) { return Looks("ChampSlot_3", "Select"); });
    const Account bought = mStandIn.ReadAccount();
    EXPECT_EQ(bought.gp, 500);
    EXPECT_THAT(bought.champions, Contains(testing::Field(&OwnedChampion::tid, kVex)));
    EXPECT_FALSE(mGame.Look().Find("Get/Buy"));

    Tap("Choices/ChampSlot_0");
    Tap("Champion/SkinButton");
    Tap("Skins/Choices/ChampSkinSlot_1");
    EXPECT_EQ(mGame.Look().TextOf("Champion/Name"), "Bearhide Brakka");
    Shot("champions_skins");
    Tap("Tabs/Dice/Button");
    Tap("Choices/SkinSlot_1");
    Shot("champions_dice");
    Tap("Tabs/CardBacks/Button");
    Tap("Choices/SkinSlot_1");
    Shot("champions_card_backs");
    GoTo("Battle");
    // All three must be stored before the restart, or it could cut off a save still on its way.
    WaitForWorn({kBearhide, kRuby, kMoon});

    Restart();
    WaitForLobby(mGame);
    GoTo("Champions");
    EXPECT_EQ(mGame.Look().TextOf("Champion/Name"), "Bearhide Brakka");
    EXPECT_TRUE(Looks("ChampSlot_0", "Select"));
    // Bought, so no longer locked, but not the champion chosen.
    EXPECT_TRUE(Looks("ChampSlot_3", "Default"));
    Tap("Tabs/Dice/Button");
    EXPECT_EQ(mGame.Look().TextOf("Accessory/Name"), "Ruby Dice");
    EXPECT_TRUE(Looks("SkinSlot_1", "Select"));
    Tap("Tabs/CardBacks/Button");
    EXPECT_EQ(mGame.Look().TextOf("Accessory/Name"), "Moonlit Night");
    // 401 is neither in the account given above nor chosen here, yet it must still be worn.
    EXPECT_THAT(mStandIn.ReadAccount().skinsInUse, IsSupersetOf({kBearhide, kRuby, kMoon, 401}));
}

TEST_F(ChampionsJourney, ADiceSkinChosenBeforeAPauseSurvivesAKill) {
    EnterLobby(Format(R"({{"skins":[101,201,2001,3001,{0}]}})", kRuby));
    GoTo("Champions");
    Tap("Tabs/Dice/Button");
    Tap("Choices/SkinSlot_1");

    mGame.Pause(true);
    // A paused phone keeps running for a moment before it may end the game.
    WaitForWorn({kRuby});
    mGame.Kill();

    mGame.Start();
    WaitForLobby(mGame);
    GoTo("Champions");
    Tap("Tabs/Dice/Button");
    EXPECT_EQ(mGame.Look().TextOf("Accessory/Name"), "Ruby Dice");
    // Counted over both runs: the second start must not send the choice again.
    EXPECT_THAT(mStandIn.Requests("SkinChangeReq"), testing::SizeIs(1));
}

}  // namespace
