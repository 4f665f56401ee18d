/*
 * Passes what the player does in the interface to the part of the game that handles it. Lobby
 * actions go to the web, player or product manager and report back through a ticket, a routine
 * handle or a callback. Battle actions are sent as messages by the game processor, often after the
 * matching interface flags have been cleared. A single instance is made on first use and outlives
 * scene changes, so it holds no battle state and looks up the managers on each call.
 */
#include "account/ui_controller.h"

#include "account/player_manager.h"
#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battle/processor/game_event_processor.h"
#include "battle/scene/in_game_scene.h"
#include "battleview/cards/card.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/input/game_touch.h"
#include "devtools/ui_controller_for_tool.h"
#include "frame/constants_battle.h"
#include "frame/system_manager.h"
#include "net/web/web_manager.h"
#include "shop/product_manager.h"

namespace {

using Flag = E_UI_FLAG;

// Seconds until the spinner joins the touch blocker.
constexpr float kLobbyDelay = 0.5f, kBattleShopDelay = 1, kMatchingDelay = 2;

// The delay belongs to the system manager and is shared, so it has to be set before the request
// that should use it.
Ref<sMGR_Web> WebAfter(float spinnerDelay) {
    sMGRSystem::Instance()->SetConnectingDelay(spinnerDelay);
    return sMGR_Web::Instance();
}

Ref<uGameEventProcessor> Processor() {
    return sMGR_aEventHub::GameProcessor();
}
Ref<sMGRGameUI> GameUI() {
    return sMGRGame::Instance()->UI();
}
Ref<sMGRGameTouch> GameTouch() {
    return sMGRGame::Instance()->Touch();
}

// Sets the longer shop delay of one second first. Use Processor for messages that should leave the
// delay as it is.
Ref<uGameEventProcessor> ShopProcessor() {
    sMGRSystem::Instance()->SetConnectingDelay(kBattleShopDelay);
    return Processor();
}

// The new object bears the type's name and holds just this component, returned as the base type so
// that both kinds of controller fit sinstance.
template <class T>
Ref<sMGRUIController> CreateOnOwnObject() {
    return SceneObject::Create(TypeName<T>())->template AddComponent<T>();
}

}  // namespace

Ref<sMGRUIController> sMGRUIController::Instance() {
    CreateInstance();
    return sinstance;
}

void sMGRUIController::CreateInstance() {
    if (sinstance) return;
    // Decided once, by the scene open at the first call. As the object persists, later scenes keep
    // the same kind of controller.
    const bool forTool = sMGRUIControllerForTool::ServesScene(Scenes::CurrentName());
    sinstance = forTool ? CreateOnOwnObject<sMGRUIControllerForTool>() : CreateOnOwnObject<sMGRUIController>();
    // Runs after sinstance is set, so a call to Instance from within it finds this object instead
    // of making another.
    sinstance->Initialized();
    sinstance->Object()->MakePersistent();
}

// Gives a reference into the player manager, not a copy, so later changes to the inventory show
// through it.
const ItemInventory& sMGRUIController::PlayerItems() {
    return sMGRPlayer::Instance()->PlayerItemInventory;
}
int sMGRUIController::GetCraftCount(int aGrade) const {
    return sMGRPlayer::Instance()->GetCraftCount(aGrade);
}

WebTicket sMGRUIController::CompleteEditDeck(int aChampClass, int aDeckIndex, const std::string& aDeckName,
                                             const std::vector<int>& aAddList, const std::vector<int>& aRemoveList) {
    return WebAfter(kLobbyDelay)->request_BUILD_DECK(aChampClass, aDeckIndex, aDeckName, aAddList, aRemoveList);
}

// Returns nothing to wait on; the caller learns of the end only through aCallback. UnLockSkillCard
// works the same way.
void sMGRUIController::CraftCard(int aSrcCardTID, int aTargetCardTID, Action aCallback) {
    StartRoutine(sMGRPlayer::Instance()->CoCraftCard(aSrcCardTID, aTargetCardTID, std::move(aCallback)));
}

void sMGRUIController::UnLockSkillCard(int aCardTID, Action aCallback) {
    StartRoutine(sMGRPlayer::Instance()->CoUnlockCard(aCardTID, std::move(aCallback)));
}

// Sends the status request and no matching request of its own. The spinner waits two seconds here,
// four times as long as for the other lobby requests.
WebTicket sMGRUIController::Matching_Rank() {
    return WebAfter(kMatchingDelay)->request_MY_STATUS();
}

void sMGRUIController::BuyMartProduct(int aMartTID, ProductCallback aCallback, int aBuyCnt) {
    // BuyProduct takes the count before the callback, the other way round from this method.
    sMGRProduct::Instance()->BuyProduct(aMartTID, aBuyCnt, std::move(aCallback));
}

void sMGRUIController::DailyCardList(Action aCallback) {
    sMGRProduct::Instance()->DailyMartInfo(std::move(aCallback));
}
void sMGRUIController::PackageList(Action aCallback) {
    sMGRProduct::Instance()->PackageList(std::move(aCallback));
}
void sMGRUIController::GemList(Action aCallback) {
    sMGRProduct::Instance()->GemList(std::move(aCallback));
}

// Names the card by its slot in the daily list, not by a product id as BuyMartProduct does.
void sMGRUIController::BuyDailyCard(int aSlotIndex, int aBuyCnt, Action aCallback) {
    sMGRProduct::Instance()->BuyDailyMartProduct(aSlotIndex, aBuyCnt, std::move(aCallback));
}

WebTicket sMGRUIController::Req_MailList() {
    // Sets no spinner delay, so whichever one is in force applies.
    return sMGR_Web::Instance()->request_MAIL_LIST();
}

// Returns a routine handle rather than a ticket, since the player manager does the request inside
// a routine.
RoutineHandle sMGRUIController::LoadSkinMartInfo(Action aCallback) {
    sMGRSystem::Instance()->SetConnectingDelay(kLobbyDelay);
    return StartRoutine(sMGRPlayer::Instance()->CoSkinMartInfo(std::move(aCallback)));
}

WebTicket sMGRUIController::ChageSkin(int aSkinType, int aSkinTID) {
    return WebAfter(kLobbyDelay)->request_CHANGE_SKIN(aSkinType, aSkinTID);
}

WebTicket sMGRUIController::ChageChampSkin(int aChampTID, int aSkinTID) {
    return WebAfter(kLobbyDelay)->request_CHANGE_CHAMP_SKIN(aChampTID, aSkinTID);
}

int sMGRUIController::GetFirstUserID() const {
    return sMGRGame::Instance()->FirstUserID();
}
bool sMGRUIController::CheckPlayer(int aiUserID) const {
    return sMGRGame::Instance()->CheckPlayer(aiUserID);
}
Ref<uChampion> sMGRUIController::GetChampion(int aiUserID) const {
    return sMGRGame::Instance()->GetChampion(aiUserID);
}
Ref<uMinion> sMGRUIController::GetMinionByUID(int aiMinionUID) const {
    return sMGRCardWorld::Instance()->GetMinionByUID(aiMinionUID);
}

// For a champion the oid is already the user's id. For a minion it is the minion's own id: with
// oid 57 belonging to user 1, the result is 1. Any other kind of actor, or a minion no longer
// found, gives -1, which callers have to check for.
int sMGRUIController::GetUserID(const uActorStatus& aActorStatus) const {
    if (aActorStatus.type == E_ACTOR_TYPE::eAT_CHAMP) return aActorStatus.oid;
    const Ref<uMinion> minion =
        aActorStatus.type == E_ACTOR_TYPE::eAT_MINION ? GetMinionByUID(aActorStatus.oid) : nullptr;
    return minion ? minion->UserID() : -1;
}

// Reports the cards picked so far and leaves their look unchanged; ConfirmMulligan sends the final
// choice.
void sMGRUIController::PickMulligan(const std::vector<int>& aCardList) {
    Processor()->send_LNP_MULLIGAN_PICK(aCardList);
}

void sMGRUIController::ConfirmMulligan(const std::vector<int>& aCardList) {
    const Ref<uChampion> player = GetChampion(sMGRGame::Instance()->PlayerUserID());
    for (const int cid : aCardList) {
        // A card id the player's champion does not have is passed over here, but it is still part
        // of the list sent below.
        if (const Ref<uCard> card = player->GetCardToCID(cid)) card->SetGrayEffect(false);
    }
    Processor()->send_LNP_MULLIGAN(aCardList);
}

void sMGRUIController::SetDiceGauge(int aiDiceStep) {
    // Cleared before the message goes out, so the dice interface closes without waiting for the
    // answer.
    GameUI()->DisableUIFlag(Flag::eUF_DICE);
    Processor()->send_LNP_DICE_CAST(aiDiceStep, 0);
}

void sMGRUIController::Buy(int aiItemTID) {
    ShopProcessor()->send_LNP_BUY_ITEM(aiItemTID);
}
void sMGRUIController::Sell(int aiItemTID) {
    ShopProcessor()->send_LNP_SELL_ITEM(aiItemTID);
}
void sMGRUIController::Buy_Direct(int aiItemTID) {
    ShopProcessor()->send_LNP_DIR_BUY_ITEM(aiItemTID);
}
void sMGRUIController::Sell_Direct(int aiItemTID) {
    ShopProcessor()->send_LNP_DIR_SELL_ITEM(aiItemTID);
}

void sMGRUIController::ShopClose() {
    GameUI()->DisableUIFlag(Flag::eUF_SHOP);
    Processor()->send_LNP_CLOSE_SHOP();
}

void sMGRUIController::SelectSkillTarget(const uActorStatus& aActorStatus) {
    GameTouch()->SelectSkillTarget(aActorStatus);
}
void sMGRUIController::CancelSkillTarget() {
    // Ending the target choice returns a result, and its message type is shown to the player at
    // once.
    GameUI()->SetErrorMsg(true, GameTouch()->DisableSkillTarget(false).mErrorMsgType);
}

void sMGRUIController::PushOptionButton() {
    // Does nothing when the current scene is not the battle.
    if (const auto scene = uScene::Current<uInGameScene>()) scene->OnClick_Option();
}

// Works as a switch, and the order of the tests matters. Before the match nothing happens. An open
// log is closed even if a shop flag is set, but a closed log does not open over a shop.
void sMGRUIController::PushLogButton() {
    const Ref<sMGRGameUI> ui = GameUI();
    if (ui->CheckUIFlag(sMGRGameUI::kBeforeMatchFlags)) return;
    if (ui->CheckUIFlag(Flag::eUF_BATTLE_LOG)) return ui->DisableUIFlag(Flag::eUF_BATTLE_LOG);
    if (!ui->CheckUIFlag(sMGRGameUI::kShopFlags)) ui->SetBattleLogUI();
}

void sMGRUIController::PushTribeButton() {
    GameUI()->SetTribeUI(sMGRGame::Instance()->PlayerUserID());
}

void sMGRUIController::PushEndTurnButton() {
    const Ref<sMGRGameUI> ui = GameUI();
    // Presses are ignored while the player may not use cards.
    if (!ui->CheckUIFlag(Flag::eUF_CARD_ENABLE)) return;
    // The player may still be choosing a cell. Skill and summon targeting are both ended and a
    // dragged card goes back, so no half-made move is left over when the turn ends.
    if (ui->CheckUIFlag(Flag::eUF_SELECT_CELL)) {
        GameTouch()->DisableSkillTarget(false);
        GameTouch()->DisableSummonTarget(false);
        GameTouch()->ReturnDragCard();
    }
    // The interface is locked and switched to the enemy's turn before the message is sent, without
    // waiting for the server to confirm.
    ui->DisableUIFlag(Flag::eUF_PLAYER_UI_ENABLE);
    ui->SetCardEnable(false, true);
    ui->SetTurnEndType(sMGRGameUI::E_TURN_END::eTE_ENEMY);
    // Once the game has ended the interface still changes as above, but no message goes out.
    if (!sMGRGame::Instance()->IsGameEnd()) Processor()->send_LNP_END_OF_TURN();
}
