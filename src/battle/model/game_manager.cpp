/*
 * Ties the two champions to the HUD, the touch input and the board, and drives the first two each
 * frame. AddChampion builds a side in the model, then its panel, its actor and its die. Later
 * calls find a champion by user id through GetChampIndex, and the local player is the one whose id
 * SetPlayerUserID stored first.
 */
#include "battle/model/game_manager.h"

#include "battle/processor/game_event_processor.h"
#include "battleview/board/world_manager.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/input/game_touch.h"
#include "net/socket/socket_manager.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(sMGRGame);

void sMGRGame::Initialize() {
    miFirstUserID = miTurnUserID = -1;
    mbIsEnemyMulligan = mbIsEmotionBan = mbIsSurrender = mbIsGameEnd = false;
    _sMGRGameTouch->Initialize(this);
    _sMGRGameUI->Initialize();
}

void sMGRGame::Clear() {
    _sMGRGameTouch->Clear();
    _sMGRGameUI->Clear();
}

void sMGRGame::AddChampion(const std::string& astrNickName, int aiUserID, int aiChampTID,
                           const std::shared_ptr<uActorStatus>& aActorStatus, int aiChampSkinTID, int aiDiceSkinTID,
                           int aiCardSkinTID, bool abIsPlayer) {
    if (aiChampTID < 0) return;
    const E_ROTATION_DIR direction = aiUserID == 0 ? E_ROTATION_DIR::eRD_CW : E_ROTATION_DIR::eRD_CCW;
    // Held by pointer, so a champion keeps its address when the list grows and references to it
    // stay valid.
    uChampion& champion = *mChampionList.emplace_back(std::make_unique<uChampion>());
    champion.Initialize(astrNickName, aiUserID, aiChampTID, aiChampSkinTID, aiDiceSkinTID, aiCardSkinTID, direction,
                        aActorStatus);
    // Comes after the champion's Initialize, which calculates the shared status, so the panel
    // starts with the calculated values.
    _sMGRGameUI->ChampUI_Initialize(aiUserID, aiChampSkinTID, *aActorStatus, abIsPlayer);
    sMGRWorld::Instance()->CreateChampion(astrNickName, aiUserID, aiChampSkinTID, aActorStatus->cellpos, abIsPlayer);
    sMGRWorld::Instance()->CreateDice(aiDiceSkinTID, abIsPlayer);
}

void sMGRGame::SetPlayerUserID(int aiUserID) {
    if (miPlayerUserID == -1) miPlayerUserID = aiUserID;
}

int sMGRGame::GetChampIndex(int aiUserID) const {
    for (int i = 0; i < std::ssize(mChampionList); ++i) {
        if (mChampionList[i]->UserID() == aiUserID) return i;
    }
    Debug::LogError(Format("GetChmapIndex Error UserID : {0}", aiUserID));
    return -1;
}

Ref<uChampion> sMGRGame::GetChampion(int aiUserID) const {
    const int index = GetChampIndex(aiUserID);
    return index < 0 ? nullptr : mChampionList[index].get();
}

void sMGRGame::ResetAllCard_Player() {
    if (const auto champion = GetChampion(miPlayerUserID)) champion->ResetAllCard();
}

bool sMGRGame::CheckGameStatus(int aiGameFlag) const {
    // An unset value is ruled out before the bit test. Any shared bit is enough: value 6 matches
    // flag 2 but not flag 1.
    return mGameStatus && mGameStatus->value != kNoValue && (mGameStatus->value & aiGameFlag) != 0;
}

void sMGRGame::SetGameStatus(std::vector<std::shared_ptr<uGameStatus>> aGameStatusArray) {
    for (auto& status : aGameStatusArray) {
        // The swap leaves the previous status in the entry, and the next line gives that one back.
        // With two entries for the player, the later one stays.
        if (status && CheckPlayer(status->oid)) status.swap(mGameStatus);
        GiveBack(status);
    }
}

void sMGRGame::OnUpdate() {
    _sMGRGameUI->UIUpdate(Time::Delta());
    // The ping state advances only between the end of the intro and the end of the match, and only
    // while connected.
    if (mbIsSurrender && !mbIsGameEnd && sMGR_SocketNet::Instance()->GetCurState() == E_CONNECT_STATE::eCS_CONNECTED) {
        sMGR_aEventHub::GameProcessor()->UpdatePingState(Time::Delta());
    }
}

void sMGRGame::OnLateUpdate() {
    _sMGRGameTouch->TouchUpdate();
}
