/*
 * Presents one of three views: the next level, the maximum level or a newly unlocked skill. Init
 * must come first, since it creates the card widgets that the views fill. ShowPopup picks between
 * the first two by whether the card is at its maximum level. Clicks are handed to the manager,
 * which does the actual upgrade and decides what to show next.
 */
#include "lobby/deck/upgrade_card_popup.h"

#include "account/records/card_info.h"
#include "battleview/cards/card.h"
#include "frame/constants_battle.h"
#include "frame/sound/game_sound.h"
#include "frame/widgets/icon_label.h"
#include "lobby/deck/card_growth.h"
#include "lobby/deck/card_parts.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"

REGISTER_COMPONENT(uUpgradeCardPopup);

namespace {

bool IsMinion(const uCardInfo& aCard) {
    return aCard.CardTemplate->miCardType == E_CARD_TYPE::eCT_MINION;
}

void ShowBar(const Ref<ProgressBar>& aBar, bool abShow) {
    // A slot may lack some of its bars, so a missing one is skipped.
    if (aBar) aBar->SetActive(abShow);
}

}  // namespace

void uUpgradeCardPopup::Init() {
    _mBeforCard._mCard = CreateInlaidCard(_mBeforCard._transCardPos);
    _mAfterCard = CreateInlaidCard(_mTransAfterCard);
    _mMaxCard = CreateInlaidCard(_mTransMaxCard);
    _mUnLockCard = CreateInlaidCard(_mTransUnLockCard);
    SetActive(false);
}

void uUpgradeCardPopup::ShowView(const Ref<SceneObject>& aView, std::string_view astrTitleKey,
                                 const uCardInfo& aCardInfo) {
    // Exactly the view passed in stays active, so a view left from an earlier use is hidden.
    for (const auto& view : {_ObjUpgrade, _ObjMax, _ObjUnLock}) view->SetActive(view == aView);
    _LabelTitle->SetText(LocalText(astrTitleKey, LocalText(aCardInfo.CardTemplate->mstrName)));
}

void uUpgradeCardPopup::ShowPopup(const uCardInfo& aCardInfo, int costType, int aPrice) {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3008");
    Open();
    CardPrice{costType, aPrice}.ShowOn(*_mAlignLabelPrice);

    const bool finished = CardCopies(aCardInfo).isMaxLevel;
    _mBeforCard._transCardPos->SetActive(!finished);
    _mTransAfterCard->SetActive(!finished);
    finished ? ShowMaxLevel(aCardInfo) : ShowNextLevel(aCardInfo);
}

void uUpgradeCardPopup::ShowNextLevel(const uCardInfo& aCardInfo) {
    ShowView(_ObjUpgrade, "Upgrade_Card", aCardInfo);
    _mObjCloseButton->SetActive(true);
    SetCardSlot(_mBeforCard, aCardInfo, aCardInfo.Level());
    // The level above exists here, because ShowPopup sends finished cards to ShowMaxLevel.
    _mAfterCard->Initialize_Lobby(aCardInfo, aCardInfo.Level() + 1);
    _mAfterCard->ShowStatEffects();
    // The buttons below depend on copies, which are judged for minions only.
    if (!IsMinion(aCardInfo)) return;

    // Only copies count here. An upgrade the player cannot pay for still has an active button, and
    // the manager checks the money after the click.
    const bool enough = CardCopies(aCardInfo).IsEnough();
    _mObjOKButton->SetActive(false);
    _mDisableButton->SetActive(!enough);
    _mUpgradeButton->SetActive(enough);
    // The handler is passed as a string, so renaming the method means changing this text and the
    // HANDLERS list too.
    if (enough) BindCardButton(_mUpgradeButton->onClick, this, "OnCilck_Upgrade", aCardInfo.ID);
}

void uUpgradeCardPopup::ShowMaxLevel(const uCardInfo& aCardInfo) {
    ShowView(_ObjMax, "deck_minion_maxlevel", aCardInfo);
    _mMaxCard->Initialize_Lobby(aCardInfo);
    _mSliderMax->SetActive(true);
}

void uUpgradeCardPopup::SetCardSlot(const CardSlot& aSlot, const uCardInfo& aCardInfo, int aiLevel) {
    aSlot._mCard->Initialize_Lobby(aCardInfo, aiLevel);
    // All bars are hidden first, then at most one is shown, so nothing remains from the card shown
    // before.
    for (const auto& bar : {aSlot._SliderNomal, aSlot._SliderUpgrade, aSlot._SliderMax}) ShowBar(bar, false);
    if (!IsMinion(aCardInfo)) return;

    // Judged at the level passed in, against the card's total count.
    const CardCopies copies(aCardInfo, aiLevel, aCardInfo.TotalCardCount());
    if (copies.isMaxLevel) {
        ShowBar(aSlot._SliderMax, true);
    } else if (copies.IsEnough()) {
        ShowBar(aSlot._SliderUpgrade, true);
        aSlot._LabelUpgrade->SetText(copies.Text());
    } else {
        ShowBar(aSlot._SliderNomal, true);
        if (aSlot._SliderNomal) aSlot._SliderNomal->SetValue(copies.Fraction());
        // A negative spare count is drawn in red: -3 spare with a step of 10 reads "-3 / 10", with
        // only the -3 coloured.
        aSlot._LabelNomal->SetText(copies.spare < 0 ? Format("[ff0000]{0} [-]/ {1}", copies.spare, copies.step)
                                                    : copies.Text());
    }
}

void uUpgradeCardPopup::ShowUnLockSkill(const uCardInfo& aCardInfo) {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3013");
    Open();
    ShowView(_ObjUnLock, "deck_skilopen_complete", aCardInfo);
    _mUnLockCard->Initialize_Lobby(aCardInfo);
}

void uUpgradeCardPopup::OnCilck_Upgrade(int aCardTID) {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3009");
    if (_mManager) _mManager->PushedUpgrade(aCardTID);
}

void uUpgradeCardPopup::OnClick_UnLockSkill_OK() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3014");
    OnClick_Close();
}

void uUpgradeCardPopup::OnClick_Close() {
    // Closed before the manager hears of it, so the manager may open something else in response.
    // The OK button of the unlock view ends here as well.
    Close();
    if (_mManager) _mManager->CloseUpgradePopup();
}
