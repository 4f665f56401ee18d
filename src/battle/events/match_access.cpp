/*
 * Gathers the lookups and hand movements that the battle events share, so that they reach the
 * match through the game manager in one way. None of the functions waits: a caller that sends a
 * card off must wait out the flight itself before it lets the card land.
 */
#include "battle/events/match_access.h"

#include "battleview/board/cell.h"
#include "battleview/board/world_manager.h"
#include "battleview/cards/card.h"
#include "battleview/cards/card_ui.h"
#include "battleview/hud/game_ui_manager.h"
#include "frame/sound/game_sound.h"

Ref<sMGRGameUI> MatchUI() {
    return sMGRGame::Instance()->UI();
}

bool IsPlayer(int aiUserID) {
    return sMGRGame::Instance()->CheckPlayer(aiUserID);
}

bool CheckUser(int aiUserID) {
    // A negative index means that no champion belongs to this user.
    return sMGRGame::Instance()->GetChampIndex(aiUserID) >= 0;
}

bool CheckCell(int aiCellID) {
    if (sMGRWorld::Instance()->GetCell(aiCellID)) return true;
    Debug::LogError(Format("A battle record names an unknown cell : {0}", aiCellID));
    return false;
}

void LayOutHand(int aiUserID, E_CARD_PHASE aPhase, bool abMove, const Ref<uCard>& aNotMoved) {
    if (const auto champion = sMGRGame::Instance()->GetChampion(aiUserID)) {
        MatchUI()->GetCardUI()->RefreshHandCardPos(aiUserID, champion->GetHandCardList(), aPhase, abMove, aNotMoved);
    }
}

void SettlePlayerHand() {
    LayOutHand(sMGRGame::Instance()->PlayerUserID(), E_CARD_PHASE::eCP_HAND, true);
}

float FlyToHand(const Ref<uCard>& aCard) {
    constexpr float kFlightSeconds = 0.5f;
    sMGRGameSound::Instance()->PlayUISnd("Ui_Ingame_2014");
    // Only starts the flight; the seconds returned are for the caller to wait before LandInHand.
    aCard->CardActionHandPos(kFlightSeconds);
    return kFlightSeconds;
}

void LandInHand(const uChampion& aChampion, const Ref<uCard>& aCard) {
    // The hand is searched again because the card may have been used or removed during its flight.
    if (aCard && aChampion.GetIndexToCard(aCard) >= 0) aCard->SetCollider(IsPlayer(aChampion.UserID()));
}
