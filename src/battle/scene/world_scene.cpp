/*
 * Puts both sides of a match into the battle singletons, starts those, opens the match with the
 * server and tears it down again. A new match builds its champions from templates, while a
 * reconnect restores champions, minions and hands from the received match value. Initialize wakes
 * the managers and, on a reconnect, goes on to rebuild the running turn; OpenAction then reports
 * ready or resumes the connection. Most state lives in the singletons, so the helpers here reach
 * each other's results through them.
 */
#include "battle/scene/world_scene.h"

#include "account/player_manager.h"
#include "battle/event_manager.h"
#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battle/processor/game_event_processor.h"
#include "battleview/board/world_manager.h"
#include "battleview/cards/card_ui.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/input/game_touch.h"
#include "data/static_table.h"
#include "frame/sound/game_sound.h"
#include "net/cdn/asset_bundle_manager.h"
#include "net/socket/common_event_processor.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uWorldScene);

namespace {

using uPlayerInfo = uInGameSceneValue::uPlayerInfo;
using TurnEnd = sMGRGameUI::E_TURN_END;

constexpr int kHomeCell = 1000, kChallengeEnemyCell = 1009;

/// Where a running match stands.
enum Phase { kMulligan, kMulliganOfUser0, kMulliganOfUser1, kTurn, kDice, kShop, kCards };

const uInGameSceneValue& Match() {
    return sMGRPlayer::Instance()->GetInGameSceneValue();
}
Ref<sMGRGame> Game() {
    return sMGRGame::Instance();
}

void AddChampion(const uPlayerInfo& info, const std::shared_ptr<uActorStatus>& status) {
    Game()->AddChampion(info.mstrNickName, info.miUserID, info.miChampTID, status, info.miChampSkinTID,
                        info.miDiceSkinTID, info.miCardSkinTID, Game()->CheckPlayer(info.miUserID));
}

// Both template rows must exist and the user ids must differ, since RestoreHand later finds a
// champion by user id alone. Both loaders ask this before they add anything, so a refusal leaves
// no half-built match.
bool HasBothChampions(const uInGameSceneValue& value) {
    const uPlayerInfo &player = value.mPlayerInfo, &enemy = value.mEnemyInfo;
    const bool known = FindRow<uChampTemplate>(player.miChampTID) && FindRow<uChampTemplate>(enemy.miChampTID);
    if (known && player.miUserID != enemy.miUserID) return true;
    Debug::LogError(Format("uWorldScene // cannot set up champions {0} and {1}", player.miChampTID, enemy.miChampTID));
    return false;
}

void RestoreMinion(const uInGameSceneValue::uMinionInfo& info) {
    const auto minion = sMGRCardWorld::Instance()->SummonMinion(info.miTID, info.miOwner, info.mActorStatus);
    // A minion that could not be summoned is skipped and the rest are still restored. The control
    // call below needs the cell and UID that the summoned minion reports.
    if (!minion) return;
    sMGRCardWorld::Instance()->SummonMinionControl(info.miTID, info.miOwner, minion->CellID(), minion->MinionUID());
    minion->RefreshStatusUI();
}

// The champion must have been added before, because it is fetched by user id and used at once.
// Without a card list the hand stays empty, but its positions are still refreshed.
void RestoreHand(const uPlayerInfo& info, bool inMulligan) {
    const Ref<uChampion> champion = Game()->GetChampion(info.miUserID);
    const bool own = Game()->CheckPlayer(info.miUserID);
    const auto statuses = info.mCardStatusArray.value_or(std::vector<std::shared_ptr<uCardStatus>>());
    std::vector<int> cids;
    // A missing status still takes a place, as kNoValue: three statuses with an empty second one
    // give three cards, so the hand keeps its count.
    for (const auto& status : statuses) cids.push_back(status ? status->cid : kNoValue);

    if (own) champion->SetCardStatus(statuses);
    for (const int cid : cids)
        champion->InsertHandCard(cid, own, own, inMulligan ? E_CARD_POS::eCP_MULLIGAN : E_CARD_POS::eCP_HAND);
    Game()->UI()->GetCardUI()->RefreshHandCardPos(info.miUserID, champion->GetHandCardList(),
                                                  inMulligan ? E_CARD_PHASE::eCP_MULLIGAN : E_CARD_PHASE::eCP_HAND,
                                                  true, {});
}

void OpenPhasePanel(int phase, int player, bool myTurn) {
    const Ref<sMGRGameUI> ui = Game()->UI();
    if (phase == kMulligan) {
        ui->SetMulliganUI(player);
    } else if (phase == kMulliganOfUser0 || phase == kMulliganOfUser1) {
        // The phase minus kMulliganOfUser0 is the id of the user who chooses. In kMulliganOfUser1
        // that is 2 - 1 = 1, so user 1 gets the mulligan panel and user 0 the waiting one.
        if (player != phase - kMulliganOfUser0) return ui->SetMulliganWaitUI(player);
        Game()->SetIsEnemyMulligan(true);
        ui->SetMulliganUI(player);
    } else if (myTurn) {
        if (phase == kDice) ui->SetDiceUI(player);
        if (phase == kShop) ui->SetShopUI(player);
        if (phase == kCards) ui->SetCardEnable(true, false);
    }
}

}  // namespace

void uWorldScene::SetCameraActive(bool abActive) {
    uSubScene::SetCameraActive(abActive);
    sMGRWorld::Instance()->SetStagecCameraActive(abActive);
}

bool uWorldScene::GameLoading_Start(const uInGameSceneValue& aValue) {
    if (!HasBothChampions(aValue)) return false;
    for (const uPlayerInfo* info : {&aValue.mPlayerInfo, &aValue.mEnemyInfo}) {
        const auto status = uJsonParser::GetJsonClass<uActorStatus>();
        // The side is told by address, not by user id. Just the enemy of an eMT_SFG_PILOT match
        // starts on kChallengeEnemyCell; training uses kHomeCell for both sides.
        const bool challengeEnemy =
            aValue.meMatchingType == E_MATCHING_TYPE::eMT_SFG_PILOT && info == &aValue.mEnemyInfo;
        if (aValue.meMatchingType == E_MATCHING_TYPE::eMT_MATCHING_TRAINING) {
            status->InitChamp_Training(info->miUserID, info->miChampTID, kHomeCell);
        } else {
            status->InitChamp(info->miUserID, info->miChampTID, challengeEnemy ? kChallengeEnemyCell : kHomeCell);
        }
        AddChampion(*info, status);
    }
    return true;
}

// Both statuses are checked before the first champion is added. Champions come before hands,
// because RestoreHand inserts the cards into them.
bool uWorldScene::GameLoading_Reconnection(const uInGameSceneValue& aValue) {
    if (!HasBothChampions(aValue) || !aValue.mPlayerInfo.mActorStatus || !aValue.mEnemyInfo.mActorStatus) return false;
    AddChampion(aValue.mPlayerInfo, aValue.mPlayerInfo.mActorStatus);
    AddChampion(aValue.mEnemyInfo, aValue.mEnemyInfo.mActorStatus);
    for (const auto& minion : aValue.mMinionInfoList) RestoreMinion(minion);
    // Phases below kTurn are mulligans, so phase 2 lays the player's cards out for the mulligan
    // and phase 3 puts them in the hand. The enemy's cards go to the hand in either case.
    RestoreHand(aValue.mPlayerInfo, aValue.miCurrTurnPhase < kTurn);
    RestoreHand(aValue.mEnemyInfo, false);
    return true;
}

void uWorldScene::Initialize() {
    const uInGameSceneValue& value = Match();
    Game()->Initialize();
    sMGRCardWorld::Instance()->Initialize();
    sMGREvent::Instance()->Initialize(value.meMatchingType);
    sMGRWorld::Instance()->Initialize();
    SetCameraActive(true);
    Game()->UI()->SetLeftTurn(value.miCurrTurnCount, value.miMaxTurnCount, value.mbIsFever);

    const bool reconnect = value.meBattleLoadType == E_BATTLE_LOAD::eBL_RECONNECT;
    // The stage's music name is asked for after the world has been initialized. A reconnect plays
    // it even in a tutorial match.
    sMGRGameSound::Instance()->BGM_Play(!reconnect && value.IsTutorialMatching() ? "Tutorial_BG_001"
                                                                                 : sMGRWorld::Instance()->GetBGMName());
    if (reconnect) return Initialize_ReConnect(value);
    if (!value.IsOfflineGameMode()) Game()->UI()->SetWaitUI();
}

void uWorldScene::Initialize_ReConnect(const uInGameSceneValue& aValue) {
    const int player = aValue.mPlayerInfo.miUserID, turn = aValue.miCurrTurnID, phase = aValue.miCurrTurnPhase;
    Game()->SetIsSurrender(true);
    Game()->SetFirstUserID(turn);
    Game()->SetTurnUserID(turn);
    Game()->Touch()->SetIsCardRaycast(phase != kMulligan);
    sMGRWorld::Instance()->RefreshBattleMotion(true, true);
    sMGRWorld::Instance()->RefreshBattleRotate();

    const Ref<sMGRGameUI> ui = Game()->UI();
    const bool myTurn = player == turn;
    myTurn ? ui->SetEnalbeUI() : ui->DisableUIFlag(E_UI_FLAG::eUF_PLAYER_UI_ENABLE);
    OpenPhasePanel(phase, player, myTurn);
    ui->RefreshTribe(player);

    if (phase < kTurn) return ui->SetTurnEndType(TurnEnd::eTE_EMPTY);
    // The remaining time was counted when the packet came, so the time since then is taken off: 30
    // left, received at 100 and now 104, gives 26.
    const float left = static_cast<float>(aValue.miLeftHurryUpTime - (Time::Now() - aValue.mfRecvPacketTime));
    if (!myTurn) return ui->SetTurnEndType(TurnEnd::eTE_ENEMY, left);
    ui->SetTurnEndType(ui->RefreshCardEnableCount() > 0 ? TurnEnd::eTE_PLAYER : TurnEnd::eTE_PLAYER_ENABLE, left);
}

void uWorldScene::OpenAction() {
    // A reconnect sends no ready message. The game processor type is selected before the ping
    // state is reset.
    if (Match().meBattleLoadType == E_BATTLE_LOAD::eBL_RECONNECT) {
        sMGR_aEventHub::CommonProcessor()->SetWaitError(false);
        sMGR_aEventHub::SetSocketProcessorType(E_PROCESSOR_TYPE::ePT_GAME_1706, true);
        sMGR_aEventHub::GameProcessor()->InitPingState();
    } else if (Match().IsOfflineGameMode()) {
        Debug::LogSFG("----------------- WorldScene.openAction OffLineMode");
        sMGR_aEventHub::GameProcessor()->send_LNP_IM_READY();
    } else {
        Debug::LogSFG("----------------- WorldScene.openAction OnLineMode");
        sMGR_aEventHub::CommonProcessor()->SetWaitError(false);
        // While errors are waiting, no ready message is sent and the ping state is not reset.
        if (sMGR_aEventHub::CommonProcessor()->GetWaitErrorCount() > 0) return;
        sMGR_aEventHub::GameProcessor()->send_LNP_IM_READY();
        sMGR_aEventHub::GameProcessor()->InitPingState();
    }
}

void uWorldScene::CloseAction() {
    SetCameraActive(false);
    sMGRGameSound::Instance()->BGM_Stop();
}

void uWorldScene::Clear() {
    sMGRWorld::Instance()->Clear();
    sMGRCardWorld::Instance()->Clear();
    sMGREvent::Instance()->Clear();
    Game()->Clear();
    sMGRGameSound::Instance()->UnloadEffClip();
}

Routine uWorldScene::CoUnLoad() {
    // The bundles go after the stage, so that it keeps its assets until it is unloaded. The
    // exchange empties the list, so a second call does not unload the same names again.
    co_await sMGRWorld::Instance()->CoUnloadStage();
    AssetBundleManager::UnloadAssetBundle(std::exchange(mLoadAssetBundleNameList, {}));
}
