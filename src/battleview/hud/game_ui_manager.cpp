/*
 * Coordinates the battle screen through the state bits in miUIFlag, many of which stand for an
 * open panel. The opening methods raise a bit and show its panel, while DisableUIFlag lowers the
 * bit and lets ClosePart hide the panel, so panels should be closed by way of their bit.
 * eUF_PLAYER_UI_ENABLE gates what the player may do: cards, dice and the trading shop stay shut
 * without it. UIUpdate drives the cards, the automatic emotes and the developer clock, and the
 * remaining methods pass turn, time and champion changes on to the panels.
 */
#include "battleview/hud/game_ui_manager.h"

#include "account/player_manager.h"
#include "battle/model/game_manager.h"
#include "battleview/board/world_manager.h"
#include "battleview/cards/card.h"
#include "battleview/cards/card_tool_tip_ui.h"
#include "battleview/cards/card_ui.h"
#include "battleview/cards/multi_target_ui.h"
#include "battleview/hud/champ_ui.h"
#include "battleview/hud/dice_roll_ui.h"
#include "battleview/hud/emotion_ui.h"
#include "battleview/hud/mulligan_ui.h"
#include "battleview/hud/notice_ui.h"
#include "battleview/hud/pendant_control.h"
#include "battleview/input/game_touch.h"
#include "battleview/log/battle_log_ui.h"
#include "battleview/panels/equip_info_ui.h"
#include "battleview/panels/in_game_intro_ui.h"
#include "battleview/panels/shop_ui.h"
#include "battleview/panels/tribe_ui.h"
#include "data/tables/champion_tables.h"
#include "devtools/match/dev_dice_ui.h"
#include "devtools/match/dev_draw_ui.h"
#include "devtools/match/dev_ui.h"
#include "frame/system_manager.h"
#include "net/cdn/build_version.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(sMGRGameUI);

namespace {

constexpr int kLowestDie = 1, kHighestDie = 6;
constexpr float kDiceDisplaySeconds = 1.5f;
constexpr int kFirstThought = 10, kThoughtCount = 3;

float SecondsToNextThought() {
    return Random::Range(15.0f, 17.0f);
}

bool MovesFirst(int aiUserID) {
    return aiUserID == sMGRGame::Instance()->FirstUserID();
}

}  // namespace

void sMGRGameUI::Initialize() {
    // Zeroes the bits without closing any panel, whereas Clear goes through DisableUIFlag and
    // closes whatever is open.
    miUIFlag = E_UI_FLAG::eUF_NONE;
    _sCardUI->Init();
    _sTribeUI->Init();
    _sShopUI->Init(sMGRPlayer::Instance()->GetInGameSceneValue().IsTutorialMatching());
    _sBattleLogUI->Init();
    _sButtons->Init();
    _LabelVersion->SetText("ver" + sBuildVersion::GetFullVersion().value_or(""));
    _DevUI->SetGameSpeed(false);
}

void sMGRGameUI::Clear() {
    _sCardUI->Clear();
    _sButtons->Clear();
    mUpdateCardList.clear();
    SetClearUI();
}

void sMGRGameUI::SetClearUI() {
    // Goes bit by bit (1, 2, 4 and so on, below eUF_MAX), because ClosePart matches single states.
    // Bits that are not raised are skipped inside DisableUIFlag.
    for (int bit = 1; bit < E_UI_FLAG::eUF_MAX; bit <<= 1) DisableUIFlag(bit);
}

void sMGRGameUI::UIUpdate(float afUpdateTime) {
    UpdateCardAction(afUpdateTime);
    UpdateAutoEmotion(afUpdateTime);
    if (mbIsDevUpdate) _DevUI->UpdatePlayTime(afUpdateTime);
}

Ref<uChampUI> sMGRGameUI::GetChampUI(int aiUserID) const {
    const int index = sMGRGame::Instance()->GetChampIndex(aiUserID);
    // A user without a panel gives null, which callers have to test for.
    return index >= 0 && index < std::ssize(_sChampUIArray) ? _sChampUIArray[index] : nullptr;
}

Ray sMGRGameUI::GetUICameraRay() const {
    return _UIUpCamera->ScreenPointToRay(Input::PointerPosition());
}

Vector3 sMGRGameUI::ScreenToUIPos(Vector3 aPos) const {
    return _UIUpCamera->ScreenToWorldPoint(aPos);
}

// Closing states

void sMGRGameUI::DisableUIFlag(int aiUIFlag) {
    // Makes closing harmless to repeat: a panel whose bit is already down is not closed a second
    // time.
    if (!CheckUIFlag(aiUIFlag)) return;
    miUIFlag &= ~aiUIFlag;
    // Runs with the bit already lowered. States without a case there, such as eUF_CARD_DRAG and
    // eUF_PLAYER_UI_ENABLE, have no panel, and only the bit changes.
    ClosePart(aiUIFlag);
}

void sMGRGameUI::ClosePart(int aiUIFlag) {
    switch (aiUIFlag) {
        case E_UI_FLAG::eUF_LOADING_WAIT: return _sNoticeUI->ShowWaitUI(false);
        case E_UI_FLAG::eUF_INTRO: return _sIntroUI->SetActive(false);
        case E_UI_FLAG::eUF_MULlIGAN:
        // Both states share one panel, so both bits go down together. If one stayed up,
        // SetHurryUpTime would go on sending the countdown to a closed panel.
        case E_UI_FLAG::eUF_MULlIGAN_WAIT: miUIFlag &= ~kMulliganFlags; return _sMulliganUI->Close();
        case E_UI_FLAG::eUF_DICE:
            _sDiceRollUI->Close();
            _DevDiceUI->SetActive(false);
            // Undoes the arrow that SetDiceUI put on the board.
            return sMGRWorld::Instance()->DisableDirArrow();
        case E_UI_FLAG::eUF_DICE_DISPLAY:
            _sNoticeUI->ShowDiceNumberUI(false);
            sMGRWorld::Instance()->DiceReset();
            // Otherwise the timer of a display that was closed early could close the next one too
            // soon. When the timer itself led here, it has nothing left to do.
            return mCoDiceDisplayDisable.Stop();
        case E_UI_FLAG::eUF_DICE_ONEMORE: return _sNoticeUI->ShowDiceOneMoreUI(false);
        case E_UI_FLAG::eUF_NEAR_GAME_END: return _sNoticeUI->ShowNearGameEndUI(false);
        case E_UI_FLAG::eUF_LAST_TURN: return _sNoticeUI->ShowLastTurnUI(false);
        case E_UI_FLAG::eUF_EMOTION: return _sEmotionUI->Close();
        case E_UI_FLAG::eUF_BATTLE_LOG: return ShowBattleLog(false);
        case E_UI_FLAG::eUF_TRIBE: return _sTribeUI->Close();
        case E_UI_FLAG::eUF_SHOP:
            // The answer to a trade lowers the touch blocker only while the shop is open.
            if (_sShopUI->IsRequestPending()) sMGRSystem::Instance()->SetConnecting(false);
            return _sShopUI->Close();
        case E_UI_FLAG::eUF_SHOP_VIEW: return _sShopUI->Close();
        case E_UI_FLAG::eUF_SELECT_CELL: return _sNoticeUI->ShowSelectCellUI(false);
        case E_UI_FLAG::eUF_MULTI_TARGET: return _sMultiTargetUI->Close();
        default: return;
    }
}

// Cards

bool sMGRGameUI::MayEnableCards() const {
    return CheckUIFlag(E_UI_FLAG::eUF_PLAYER_UI_ENABLE) && !sMGRGame::Instance()->IsGameEnd();
}

void sMGRGameUI::SetCardEnable(bool abIsCardEnable, bool abIsRefreshCardEnable) {
    // Only switching on can be refused; switching off goes through at any time. A refused call
    // also skips the refresh.
    if (abIsCardEnable && !MayEnableCards()) return;
    abIsCardEnable ? AddUIFlag(kCardFlags) : DisableUIFlag(kCardFlags);
    if (abIsRefreshCardEnable) RefreshCardEnable();
}

void sMGRGameUI::SetCardDragEnable(bool abIsDragEnable) {
    if (abIsDragEnable && !MayEnableCards()) return;
    abIsDragEnable ? AddUIFlag(E_UI_FLAG::eUF_CARD_DRAG) : DisableUIFlag(E_UI_FLAG::eUF_CARD_DRAG);
    RefreshCardEnable();
}

void sMGRGameUI::RefreshCardEnable() {
    // The cards are refreshed even when the player's UI is off, as they must also show that they
    // can no longer be used. Only the button below is left alone then.
    const int usable = RefreshCardEnableCount();
    if (!CheckUIFlag(E_UI_FLAG::eUF_PLAYER_UI_ENABLE)) return;
    // With no usable card left, the button changes to eTE_PLAYER_ENABLE; one usable card is enough
    // for eTE_PLAYER.
    _sButtons->SetTurnEndType(usable == 0 ? E_TURN_END::eTE_PLAYER_ENABLE : E_TURN_END::eTE_PLAYER);
}

int sMGRGameUI::RefreshCardEnableCount() {
    const Ref<sMGRGame> game = sMGRGame::Instance();
    const Ref<uChampion> player = game->GetChampion(game->PlayerUserID());
    // A missing player champion counts as no usable cards.
    return player ? player->SetCardEnable(IsCardEnable()) : 0;
}

void sMGRGameUI::AddCardActionUpdate(const Ref<uCard>& aCard) {
    // A card listed twice would be updated twice per frame and run at double speed.
    if (std::ranges::find(mUpdateCardList, aCard) == mUpdateCardList.end()) mUpdateCardList.push_back(aCard);
}

void sMGRGameUI::RemoveCardActionUpdate(const Ref<uCard>& aCard) {
    std::erase(mUpdateCardList, aCard);
}

void sMGRGameUI::UpdateCardAction(float afUpdateTime) {
    std::erase_if(mUpdateCardList, [](const Ref<uCard>& card) { return !card; });
    // CardUpdate may add or remove cards, which would break a walk over the live list, so a copy
    // is walked. Each card is looked up again before its turn: if the first card's update removes
    // the second, the second is skipped. A card added meanwhile waits for the next frame.
    mWalkedCardList = mUpdateCardList;
    for (const Ref<uCard>& card : mWalkedCardList) {
        if (std::ranges::find(mUpdateCardList, card) != mUpdateCardList.end()) card->CardUpdate(afUpdateTime);
    }
}

// Opening states

void sMGRGameUI::SetWaitUI() {
    AddUIFlag(E_UI_FLAG::eUF_LOADING_WAIT);
    _sNoticeUI->ShowWaitUI(true);
}

void sMGRGameUI::SetIntroUI(int aiChampSkinTID_Player, const std::string& astrNickName_Player, int aiRankTID_Player,
                            int aiChallengerScore_Player, int aiRanking_Player, int aiChampSkinTID_Enemy,
                            const std::string& astrNickName_Enemy, int aiRankTID_Enemy, int aiChallengerScore_Enemy,
                            int aiRanking_Enemy, Action aCallbackEnd) {
    DisableUIFlag(E_UI_FLAG::eUF_LOADING_WAIT);
    AddUIFlag(E_UI_FLAG::eUF_INTRO);
    _sIntroUI->Initialize(aiChampSkinTID_Player, astrNickName_Player, aiRankTID_Player, aiChallengerScore_Player,
                          aiRanking_Player, aiChampSkinTID_Enemy, astrNickName_Enemy, aiRankTID_Enemy,
                          aiChallengerScore_Enemy, aiRanking_Enemy, std::move(aCallbackEnd));
}

void sMGRGameUI::OpenMulligan() {
    AddUIFlag(E_UI_FLAG::eUF_MULlIGAN);
    _sMulliganUI->Open();
    SetTurnEndType(E_TURN_END::eTE_EMPTY);
}

void sMGRGameUI::SetMulliganUI(int aiUserID) {
    // The intro gives way before the mulligan panel opens.
    DisableUIFlag(E_UI_FLAG::eUF_INTRO);
    OpenMulligan();
    _sMulliganUI->SetMulliganUI(aiUserID, MovesFirst(aiUserID));
}

void sMGRGameUI::SetMulliganWaitUI(int aiUserID) {
    // The panel may be open from the choice already, and is then kept as it is. eUF_MULlIGAN stays
    // raised next to the waiting bit, and ClosePart drops the two together.
    if (!CheckUIFlag(E_UI_FLAG::eUF_MULlIGAN)) OpenMulligan();
    AddUIFlag(E_UI_FLAG::eUF_MULlIGAN_WAIT);
    _sMulliganUI->SetMulliganWaitUI(aiUserID, MovesFirst(aiUserID));
}

void sMGRGameUI::SetStartTurnUI() {
    if (!sMGRGame::Instance()->CheckPlayerTurn()) return;
    // A shop opened only for viewing does not last into the player's own turn.
    DisableUIFlag(E_UI_FLAG::eUF_SHOP_VIEW);
    SetEnalbeUI();
}

void sMGRGameUI::SetDiceUI(int aiUserID) {
    if (!CheckUIFlag(E_UI_FLAG::eUF_PLAYER_UI_ENABLE)) return;
    AddUIFlag(E_UI_FLAG::eUF_DICE);
    const Ref<uChampion> champion = sMGRGame::Instance()->GetChampion(aiUserID);
    if (!champion) return;
    const uSkinTemplate* skin = champion->DiceSkinTemplate();
    _sDiceRollUI->Open(skin ? skin->ms_skin_img : "");
    // The developer's dice panel follows the dice state, but only while the overlay is on.
    _DevDiceUI->SetActive(mbIsDevUI);
    sMGRWorld::Instance()->SetDirArrow(champion->CellID(), champion->MoveDir());
}

void sMGRGameUI::SetDiceDisplayUI(int aiDiceNum, int /*aiAddDice*/) {
    // The roll button must go before the result shows; this also takes away the arrow.
    DisableUIFlag(E_UI_FLAG::eUF_DICE);
    AddUIFlag(E_UI_FLAG::eUF_DICE_DISPLAY);
    _sNoticeUI->ShowDiceNumberUI(true);
    // Keeps the shown number on a die: 0 becomes 1, and 8 becomes 6.
    _sNoticeUI->SetDiceNumber(std::clamp(aiDiceNum, kLowestDie, kHighestDie));
    SetDiceDisplayDisable(kDiceDisplaySeconds);
}

void sMGRGameUI::SetDiceDisplayDisable(float afSeconds) {
    // A new call replaces the time that was left, so two timers never compete.
    mCoDiceDisplayDisable.Stop();
    mCoDiceDisplayDisable = StartRoutine(CoDiceDisplayDisable(afSeconds));
}

Routine sMGRGameUI::CoDiceDisplayDisable(float afSeconds) {
    co_await Seconds(afSeconds);
    DisableUIFlag(E_UI_FLAG::eUF_DICE_DISPLAY);
}

void sMGRGameUI::SetDiceOneMoreUI() {
    AddUIFlag(E_UI_FLAG::eUF_DICE_ONEMORE);
    _sNoticeUI->ShowDiceOneMoreUI(true);
}

void sMGRGameUI::SetNearGameEndUI() {
    AddUIFlag(E_UI_FLAG::eUF_NEAR_GAME_END);
    _sNoticeUI->ShowNearGameEndUI(true);
}

void sMGRGameUI::SetLastTurnUI() {
    AddUIFlag(E_UI_FLAG::eUF_LAST_TURN);
    _sNoticeUI->ShowLastTurnUI(true);
}

void sMGRGameUI::SetEmotionUI(Action aCallbackCancel) {
    AddUIFlag(E_UI_FLAG::eUF_EMOTION);
    // The callback goes to the panel, which runs it only when the player leaves without sending an
    // emote.
    _sEmotionUI->Initialize(std::move(aCallbackCancel));
}

void sMGRGameUI::SetBattleLogUI() {
    AddUIFlag(E_UI_FLAG::eUF_BATTLE_LOG);
    ShowBattleLog(true);
}

void sMGRGameUI::SetTribeUI(int aiUserID) {
    AddUIFlag(E_UI_FLAG::eUF_TRIBE);
    _sTribeUI->Open(aiUserID);
}

void sMGRGameUI::SetShopUI(int aiUserID) {
    if (!CheckUIFlag(E_UI_FLAG::eUF_PLAYER_UI_ENABLE)) return;
    DisableUIFlag(E_UI_FLAG::eUF_BATTLE_LOG);
    DisableUIFlag(E_UI_FLAG::eUF_TRIBE);
    // Must happen before Open: both shop states use the same panel, and lowering the view bit
    // afterwards would close the shop just opened.
    DisableUIFlag(E_UI_FLAG::eUF_SHOP_VIEW);
    AddUIFlag(E_UI_FLAG::eUF_SHOP);
    _sShopUI->Open(aiUserID, true);
}

void sMGRGameUI::SetShopUI_View(int aiUserID) {
    // Does not ask for eUF_PLAYER_UI_ENABLE, so looking is possible when trading is not; the false
    // passed to Open tells the panel so.
    DisableUIFlag(E_UI_FLAG::eUF_BATTLE_LOG);
    DisableUIFlag(E_UI_FLAG::eUF_TRIBE);
    AddUIFlag(E_UI_FLAG::eUF_SHOP_VIEW);
    _sShopUI->Open(aiUserID, false);
}

void sMGRGameUI::SetSkillCellUI(E_WARNING_MSG aWarningMsgType) {
    AddUIFlag(E_UI_FLAG::eUF_SELECT_CELL);
    // Dragging another card is shut off while a cell is being chosen. The call also refreshes the
    // cards and the turn button.
    SetCardDragEnable(false);
    SetErrorMsg(false, E_ERROR_MSG::eEM_NONE);
    // eWM_NONE hides the warning, so a text left from an earlier choice does not linger.
    SetWarningMsg(aWarningMsgType != E_WARNING_MSG::eWM_NONE, aWarningMsgType);
    _sNoticeUI->ShowSelectCellUI(true);
}

void sMGRGameUI::SetMultiTargetUI(int aiUserID, const std::vector<std::shared_ptr<uActorStatus>>& aSkillTargetList) {
    // Picking one of several targets replaces the cell choice, so the cell prompt closes before
    // the candidates open.
    DisableUIFlag(E_UI_FLAG::eUF_SELECT_CELL);
    AddUIFlag(E_UI_FLAG::eUF_MULTI_TARGET);
    SetErrorMsg(false, E_ERROR_MSG::eEM_NONE);
    _sMultiTargetUI->Open(aiUserID, aSkillTargetList);
}

// Turns and time

void sMGRGameUI::SetTurnEndType(E_TURN_END aeTurnEndType, float afHurryUpTime) {
    // An empty button is set at once, and eTE_NONE changes nothing. Every other type waits for the
    // pendant to flip.
    if (aeTurnEndType == E_TURN_END::eTE_EMPTY) {
        _sButtons->SetTurnEndType(aeTurnEndType);
    } else if (aeTurnEndType != E_TURN_END::eTE_NONE) {
        StartRoutine(CoChangeTurnEndType(aeTurnEndType, afHurryUpTime));
    }
}

Routine sMGRGameUI::CoChangeTurnEndType(E_TURN_END aeTurnEndType, float afHurryUpTime) {
    using enum E_PENDANT_ANI;
    _sButtons->SetTurnEndType(E_TURN_END::eTE_EMPTY);
    if (afHurryUpTime > 0) _sButtons->SetHurryUpTime(afHurryUpTime);

    // Shared by this routine and the callback, so the count is 2 while the flip is pending. If the
    // callback is destroyed without running, the count drops to 1 and the wait ends with the value
    // still false; a plain local captured by reference would give no such sign.
    const auto flipped = std::make_shared<bool>(false);
    sMGRWorld::Instance()->PendantFlip(aeTurnEndType == E_TURN_END::eTE_ENEMY ? ePA_ENEMY_TURN : ePA_PLAYER_TURN,
                                       [flipped] { *flipped = true; });
    // A flip that is skipped drops the callback, and leaves the button empty.
    while (!*flipped && flipped.use_count() > 1) co_await NextFrame();
    if (*flipped) _sButtons->SetTurnEndType(aeTurnEndType);
}

void sMGRGameUI::SetHurryUpTime(float afHurryUpTime) {
    Debug::LogFormat("SetHurryUpTime : {0}", afHurryUpTime);
    // During the mulligan the countdown belongs to that panel, and later to the turn button.
    if (CheckUIFlag(kMulliganFlags)) {
        _sMulliganUI->SetRemainTime(afHurryUpTime);
    } else {
        _sButtons->SetHurryUpTime(afHurryUpTime);
    }
}

void sMGRGameUI::TimeOverProcess() {
    const Ref<sMGRGame> game = sMGRGame::Instance();
    // Done while the mulligan bit is still up. The panel itself is not closed here, as the others
    // below are.
    if (CheckUIFlag(E_UI_FLAG::eUF_MULlIGAN)) _sMulliganUI->RemoveCardSelect(game->PlayerUserID());
    DisableUIFlag(E_UI_FLAG::eUF_DICE);
    DisableUIFlag(E_UI_FLAG::eUF_SHOP);
    DisableUIFlag(E_UI_FLAG::eUF_SHOP_VIEW);
    EndTargetChoice();
    game->Touch()->ReturnDragCard();
    // Lowered before the cards are refreshed, so that RefreshCardEnable leaves the turn button
    // alone. With the bit still up, the button would be set to one of the player's types just
    // before the turn passes.
    DisableUIFlag(E_UI_FLAG::eUF_PLAYER_UI_ENABLE);
    SetCardEnable(false, true);
    if (game->CheckPlayerTurn()) SetTurnEndType(E_TURN_END::eTE_ENEMY);
}

void sMGRGameUI::EndTargetChoice() {
    const Ref<sMGRGameTouch> touch = sMGRGame::Instance()->Touch();
    // A cell may be wanted for a skill or for a summon, so both are called off. The choice among
    // several targets below arises only for skills.
    if (CheckUIFlag(E_UI_FLAG::eUF_SELECT_CELL)) {
        touch->DisableSkillTarget(false);
        touch->DisableSummonTarget(false);
    }
    if (CheckUIFlag(E_UI_FLAG::eUF_MULTI_TARGET)) touch->DisableSkillTarget(false);
}

void sMGRGameUI::SetLeftTurn(int aiCurrTurn, int aiMaxTurn, bool abIsFever) {
    miLeftTurnCount = aiMaxTurn - aiCurrTurn;
    SetLeftTurn_Fever(abIsFever);
}

void sMGRGameUI::SetLeftTurn() {
    // The stored count is in single turns and the display in rounds of two, rounded up: 8 and 7
    // turns left both show 4, and 1 shows 1.
    const int rounds = (miLeftTurnCount + 1) / 2;
    _sButtons->SetLeftTurn(rounds, mbIsFever);
    _sDiceRollUI->SetLeftTurn(rounds, mbIsFever);
}

void sMGRGameUI::SetLeftTurn_Down() {
    // Counts down from the last value given, so the full SetLeftTurn has to come first.
    --miLeftTurnCount;
    SetLeftTurn();
}

void sMGRGameUI::SetLeftTurn_Fever(bool abIsFever) {
    mbIsFever = abIsFever;
    SetLeftTurn();
}

void sMGRGameUI::SetShutDownCount(bool abFlag, int aiTime) {
    _sButtons->SetInspectionTime(abFlag, aiTime);
}

// Champion panels

void sMGRGameUI::ChampUI_Initialize(int aiUserID, int aiChampSkinTID, const uActorStatus& aActorStatus,
                                    bool abIsPlayer) {
    // A user without a panel is passed over silently.
    if (const auto panel = GetChampUI(aiUserID)) panel->Initialize(aiUserID, aiChampSkinTID, aActorStatus, abIsPlayer);
}

void sMGRGameUI::ChampUI_RefreshStatus(int aiUserID, const uActorStatus& aActorStatus) {
    const Ref<sMGRGame> game = sMGRGame::Instance();
    if (const auto panel = GetChampUI(aiUserID)) panel->RefreshStatus(aActorStatus);
    // While the shop is open, a new status of the player counts as the answer to a trade: the
    // touch blocker goes down and the offers are redrawn. The opponent's status must not do this.
    if (CheckUIFlag(E_UI_FLAG::eUF_SHOP) && game->CheckPlayer(aiUserID)) {
        sMGRSystem::Instance()->SetConnecting(false);
        _sShopUI->RefreshShop();
    }
    if (!_sEquipInfoUI->Object()->IsActiveSelf()) return;
    // The equipment panel may show a different champion from the one that changed, so it is
    // refreshed from its own user's status and not from the argument.
    if (const auto shown = game->GetChampion(_sEquipInfoUI->GetUserID())) _sEquipInfoUI->Refresh(*shown->ActorStatus());
}

void sMGRGameUI::RefreshTribe(int aiUserID) {
    _sButtons->RefreshTribe(aiUserID);
    // The buttons are brought up to date in any case, the panel only while it is open.
    if (CheckUIFlag(E_UI_FLAG::eUF_TRIBE)) _sTribeUI->RefreshTribe(aiUserID, true);
}

void sMGRGameUI::ShowBattleLog(bool abIsShow) {
    const float target = abIsShow ? mfBattleLogPosShow : mfBattleLogPosOrigin;
    // Two slides running together would both write the position. The new one starts from
    // mfBattleLogPosCurr, so turning back halfway does not jump.
    mBattleLogSlide.Kill();
    mBattleLogSlide =
        Tween::Value(*this, mfBattleLogPosCurr, target, mfBattleLogMoveTime, [this](float x) { SetBattleLogPos(x); });
    _sBattleLogUI->ShowBattleLogBar(abIsShow, target, mfBattleLogMoveTime);
}

void sMGRGameUI::SetBattleLogPos(float afLocalPosX) {
    mfBattleLogPosCurr = afLocalPosX;
    // The three columns move as one, and mfBattleLogPosCurr is their shared position. The panel
    // list must not be empty, as front() needs a first element.
    for (const auto& column : {_sChampUIArray.front()->_TransLeft, _sEmotionUI->_TransLeft, _sButtons->_TransLeft}) {
        _DEFINE::SetLocalPosX(column, afLocalPosX);
    }
}

void sMGRGameUI::SetAutoEmotionCheck(bool abFlag) {
    mbAutoEmotionCheck = abFlag;
    // Switching on starts a fresh wait, so time left from an earlier turn does not count.
    if (abFlag) mfAutoEmotionTime = SecondsToNextThought();
}

void sMGRGameUI::UpdateAutoEmotion(float afUpdateTime) {
    if (!mbAutoEmotionCheck) return;
    mfAutoEmotionTime -= afUpdateTime;
    if (mfAutoEmotionTime >= 0) return;
    // Set again before the turn is checked, so when nobody is on turn one emote is skipped and the
    // next try comes 15 to 17 seconds later.
    mfAutoEmotionTime = SecondsToNextThought();

    const int thinker = sMGRGame::Instance()->TurnUserID();
    if (thinker == -1) return;
    if (const auto panel = GetChampUI(thinker)) panel->SetEmotion(kFirstThought + Random::Range(0, kThoughtCount), 0);
}

void sMGRGameUI::SetSFGUI(bool aRight) {
    _sButtons->ShowBattleLog(false);
    _sButtons->ShowTurnUI(false);
    _sButtons->ShowTribe(false);
    // at() throws when there are fewer than two panels, so this setup needs both. SetHpShake
    // allows for the hidden panel by not starting its routine there.
    _sChampUIArray.at(1)->SetActive(false);
    _sChampUIArray.at(0)->_RightUI->SetActive(aRight);
}

// The developer overlay

void sMGRGameUI::SetDevUI(bool abFlag) {
    mbIsDevUI = abFlag;
    _DevUI->SetActive(abFlag);
    // When no dice are open the panel stays shut, and SetDiceUI reads mbIsDevUI the next time they
    // are.
    if (CheckUIFlag(E_UI_FLAG::eUF_DICE)) _DevDiceUI->SetActive(abFlag);
}

void sMGRGameUI::SetDevUpdate(bool abIsUpdate) {
    // UIUpdate checks this before it advances the overlay's play time. The first player is passed
    // on whether updates are switched on or off.
    mbIsDevUpdate = abIsUpdate;
    const Ref<sMGRGame> game = sMGRGame::Instance();
    _DevUI->SetFirstPlayer(game->FirstUserID(), game->PlayerUserID());
}
