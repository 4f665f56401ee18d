/*
 * Shows one page of a shared array at a time, picked by the popup type used as an index. The
 * public Show methods prepare their page and go through ShowPopup, which opens the popup, switches
 * the page and records the type. The tip and quick-start calls also remember the stage, which the
 * quick-start button later hands to the manager. Closing returns the type to NONE, so no page is
 * left on.
 */
#include "lobby/popups/sfg_popup.h"

#include "battleview/cards/card.h"
#include "data/static_table.h"
#include "frame/sound/game_sound.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/ui_util.h"
#include "lobby/popups/lobby_popup.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/table.h"

REGISTER_COMPONENT(uSFGPopup);

namespace {

constexpr float kSlotWidth = 190, kSlotMargins = 70, kPreviewDistance = 265;

}  // namespace

void uSFGPopup::ProductsList::Show(const uBoxRewardTemplate& aBox) {
    _mObjDetailCard->SetActive(false);
    uUIUtil::SetProductImage(_SpriteImg, uUIUtil::kProductAtlas, aBox.ms_reward_img);
    for (int i = 0; i < std::ssize(_mPackageSlots); ++i) {
        // A null reward marks a slot past the end of the box's rewards, and that slot is hidden.
        const RewardStrData* reward = aBox.GetRewardInfo(i);
        _mPackageSlots[i]->SetManager(this);
        reward ? _mPackageSlots[i]->SetRewardSlot(*reward) : _mPackageSlots[i]->SetActive(false);
    }
    // The background grows with the rewards: three of them give 3 * 190 + 70 = 640.
    _mSlotBG->SetWidth(static_cast<float>(aBox.GetRewardCount()) * kSlotWidth + kSlotMargins);
    _mTableSlots->Reposition();
    _mTableSlots->RepositionLater();
    _LabelName->SetText(LocalText(aBox.ms_reward_name));
}

void uSFGPopup::ProductsList::OnPressPackageRewardSlot(bool bPress, const Ref<SceneObject>& aSlot, int tid) {
    _mObjDetailCard->SetActive(bPress);
    if (!bPress) return;
    const Vector3 slot = aSlot->LocalPosition();
    // The card goes on the side towards the centre: a slot at x = 190 puts it at -75, one at -190
    // puts it at 75, and one at 0 counts as left and gives 265.
    _mObjDetailCard->SetLocalPosition(slot + kRight * (slot.x > 0 ? -kPreviewDistance : kPreviewDistance));
    _mDetailCard->Initialize_Lobby(tid);
}

void uSFGPopup::SetManager(Ref<SFGPopupManager> aManager) {
    mManager = std::move(aManager);
    ShowOnlyPage(_mObjPopupArray, ToInt(E_SFG_POPUP_TYPE::NONE));
}

void uSFGPopup::ShowPopup(E_SFG_POPUP_TYPE aType) {
    Open();
    ShowOnlyPage(_mObjPopupArray, ToInt(aType));
    mCurrentPopupType = aType;
}

void uSFGPopup::ShowProductPopup(const uBoxRewardTemplate& aBox) {
    ShowPopup(E_SFG_POPUP_TYPE::SFG_PRODUCT);
    _mProductsList.Show(aBox);
}

void uSFGPopup::ShowGuidePopup() {
    _mLabelGuide_Time->SetText(LocalText("sfg_title_guide_sub_desc_03", uUIUtil::GetRefreshRemainTimeText()));
    ShowPopup(E_SFG_POPUP_TYPE::SFG_GUIDE);
}

void uSFGPopup::ShowTipPopup(int sfgtid) {
    _mCurretnSFGTID = sfgtid;
    const auto* stage = FindRow<uFastGrowthTemplate>(sfgtid);
    // Without a row there is no tip text, so the popup isn't opened.
    if (!stage) return;
    _mLabelSFG_TIP->SetText(LocalText(stage->ms_sfg_tip));
    ShowPopup(E_SFG_POPUP_TYPE::SFG_TIP);
}

void uSFGPopup::ShowQuickPopup(int sfgtid) {
    _mCurretnSFGTID = sfgtid;
    ShowPopup(E_SFG_POPUP_TYPE::SFG_QUICK_START);
}

void uSFGPopup::Onclick_Quick_Start() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    // The manager is optional; without one the button only plays its sound and closes.
    if (mManager) mManager->QuickStartSFG(_mCurretnSFGTID);
    Onclick_Close();
}

void uSFGPopup::Onclick_Close() {
    Close();
    mCurrentPopupType = E_SFG_POPUP_TYPE::NONE;
    ShowOnlyPage(_mObjPopupArray, ToInt(mCurrentPopupType));
    SetEnabled(false);
}
