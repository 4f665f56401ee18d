/*
 * Follows rewards through the real lobby, from a purchase or a craft to the box and back. Buy
 * hands the lobby's own reward method to the product manager, so the lobby decides what opens and
 * in which order, and RevealAll finds the box it opened and turns every card. A box has to be
 * ready to close before its Close button is tapped.
 */
#include "frame/strings/local_text.h"
#include "shop/event_card_craft.h"
#include "shop/product_manager.h"
#include "shop/rewards/box_open.h"
#include "tests/support/lobby_test.h"

namespace {

constexpr int kCardPack = 701, kFestivalPackage = 802;

class RewardsInTheLobby : public LobbyTest {
protected:
    static void Buy(int tid, int count) {
        sMGRProduct::Instance()->BuyProduct(tid, count, {Lobby(), &uLobbyScene::OpenMartRandomRewardPopUp});
    }
    static void RevealAll() {
        ASSERT_TRUE(StepUntil([] { return IsShown("OpenAll"); }));
        Shot("lobby_box_opening");
        Tap("OpenAll");
        ASSERT_TRUE(StepUntil([] { return Find<sMGRBoxOpen>()->isReadyToClose(); }));
    }
};

TEST_F(RewardsInTheLobby, ASkinFollowsTheCardsAndPacksOpenInTurn) {
    EnterLobby(R"({"gem":1000})");
    Buy(kFestivalPackage, 1);
    RevealAll();
    Tap("Buttons/Close");
    StepSeconds(1);
    Shot("lobby_reward_popup");
    EXPECT_THAT(TextOf("Icon0/Row/Label"), testing::HasSubstr(LocalText("skin_back_blossom")));
    Tap("prPopup_RandomReward/Body/Ok");
    Settle();

    Buy(kCardPack, 3);
    // Three packs open as three boxes, and each label tells what is still to come after the box on
    // display: 2, then 1, then the plain close text.
    for (const std::string& next :
         {LocalText("boxopen_remain", 2), LocalText("boxopen_remain", 1), LocalText("boxopen_close")}) {
        RevealAll();
        EXPECT_EQ(TextOf("Buttons/Close/Label"), next);
        Tap("Buttons/Close");
    }
    EXPECT_TRUE(IsShown("prNavigator"));
}

TEST_F(RewardsInTheLobby, ACraftedLegendComesOutOfABox) {
    // Exactly enough for one craft, so the page must show that cards are lacking once the box is
    // closed.
    EnterLobby(R"({"gp":2000,"cards":[{"id":20010100,"level":1,"count":11},{"id":20010110,"level":1,"count":11}]})");
    const auto page = Instantiate("lobby/prEventCardCraft", Lobby()->Object()->FindBelow("Windows"));
    page->GetComponent<uEventCardCraft>()->Init();
    page->GetComponent<uEventCardCraft>()->btCraft();
    StepSeconds(0.5);
    Tap("prPopup_EventCardCraft/Body/Ok");
    RevealAll();
    StepSeconds(1.5);
    Shot("lobby_crafted");
    EXPECT_TRUE(IsShown("Marks/New"));
    EXPECT_FALSE(IsShown("NotOwned"));
    Tap("Buttons/Close");
    EXPECT_TRUE(IsShown("prEventCardCraft/Lacking"));
}

}  // namespace
