/*
 * Marks a held card dead and tries to use it, once for each of two cards, and expects the game to
 * stop the attempt by itself: no cell selection opens, the card's object stays active, the
 * server's hand keeps its size and the connection stays up.
 */
#include "battle/model/game_manager.h"
#include "battleview/cards/card.h"
#include "battleview/hud/game_ui_manager.h"
#include "data/static_table.h"
#include "net/socket/socket_manager.h"
#include "tests/support/battle_test.h"

namespace {

constexpr int kMe = 0;
constexpr int kWarCry = 10001020, kHen = 20010310;

using CardUse = BattleTest;

TEST_F(CardUse, ADiscardedCardIsRefusedBeforeItIsSentOrAimed) {
    BattleSettings settings = Calm();
    settings.rig.seats[kMe] = {.hand = {kWarCry, kHen}, .gold = 1};
    StartMatch(settings);
    RollDice();
    const Ref<uChampion> me = sMGRGame::Instance()->GetChampion(kMe);
    const size_t held = mStandIn.Match().Me().hand.size();

    for (const int tid : {kWarCry, kHen}) {
        Ref<uCard> card;
        for (const auto& inHand : me->GetHandCardList()) {
            if (inHand && inHand->CardTemplate()->miTID == tid) card = inHand;
        }
        // The card must be playable before it is marked, or the refusal below would prove nothing
        // about the mark.
        ASSERT_TRUE(card && card->IsEnable()) << tid;
        card->SetDead();
        me->UseCard(card);
        StepSeconds(1);
        EXPECT_FALSE(sMGRGame::Instance()->UI()->CheckUIFlag(E_UI_FLAG::eUF_SELECT_CELL)) << tid;
        EXPECT_TRUE(card->Object()->IsActiveSelf()) << tid;
    }
    EXPECT_EQ(mStandIn.Match().Me().hand.size(), held);
    EXPECT_EQ(sMGR_SocketNet::Instance()->GetCurState(), E_CONNECT_STATE::eCS_CONNECTED);
}

}  // namespace
