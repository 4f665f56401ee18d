/*
 * Draws the card pack event page: the count of free boxes, the overall progress and a row of
 * reward steps, each in progress, ready to claim or closed. Init redraws everything from the event
 * record and stores in each slot the step it shows. A click brings only the icon's scene object,
 * so the handlers search the slots for it to get back to that step. Claims and the move to the
 * shop are passed to the manager, which must be set first, as this also prepares the badge that
 * Init writes to.
 */
#include "events/attendance/event_card_pack.h"

#include "account/player_manager.h"
#include "account/records/reward_box_info.h"
#include "account/records/step_event_info.h"
#include "data/static_table.h"
#include "events/badge_icon.h"
#include "frame/constants.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/dynamic_img_fraction.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shop/product_tooltip.h"
#include "shop/rewards/box_reward_icon.h"

REGISTER_COMPONENT(uEventCardPack);

void uEventCardPack::SetManager(Ref<EventCardPackPageManager> aManager) {
    _mManager = std::move(aManager);
    _mBadgeIcon->init(BADGE_FORM::COUNT_S, BADGE_TYPE::MAX, {});
}

void uEventCardPack::Init(const uStepEventInfo& aEvent) {
    _mToolTip._mRoot->SetActive(false);
    const auto freeBox = sMGRPlayer::Instance()->GetItem<uFreeRewardBoxInfo>(0);
    // A player without the free box record is shown a count of 0.
    _mBadgeIcon->SetCnt(freeBox ? freeBox->GetBoxCount() : 0);
    // A closed event is drawn as full whatever its current count says: with a maximum of 30 it
    // reads 30 of 30.
    _mAmount->SetFraction(aEvent.IsClose() ? aEvent.MaxCount() : aEvent.CurrentCnt(), aEvent.MaxCount());
    // An index without a step gives a null, which StateOf accepts and the slot answers by hiding
    // itself.
    for (int i = 0; i < std::ssize(_mBoxRewards); ++i)
        _mBoxRewards[i].Init(aEvent.GetData(i), StateOf(aEvent.GetData(i), aEvent));
}

// Compares a step's level with the current one. With level 2 current and 10 needed, level 1 is
// Close, level 3 is Progress, and level 2 is Progress at a count of 7 and Complete at 10. When the
// event is closed, level 2 is Close too. If either step is missing, the answer is Progress.
auto uEventCardPack::StateOf(const uAchieveEventTemplate* aStep, const uStepEventInfo& aEvent) -> BoxRewardSlot::State {
    using enum BoxRewardSlot::State;
    const auto* current = FindRow<uAchieveEventTemplate>(aEvent.CurrentTID());
    if (!aStep || !current || aStep->mi_ach_group_lv > current->mi_ach_group_lv) return Progress;
    if (aStep->mi_ach_group_lv < current->mi_ach_group_lv || aEvent.IsClose()) return Close;
    return aEvent.CurrentCnt() >= aStep->mi_ach_cnt ? Complete : Progress;
}

void uEventCardPack::BoxRewardSlot::Init(const uAchieveEventTemplate* aStep, State aState) {
    // Stored before the null check, so a slot that loses its step also forgets the old one and
    // SlotOf passes over it.
    EventTemplate = aStep;
    _mRoot->SetActive(aStep != nullptr);
    if (!aStep) return;
    _mProgress->SetActive(aState == State::Progress);
    _mClose->SetActive(aState == State::Close);
    _mComplete->SetActive(aState == State::Complete);
    _mLabelProgress->SetText(LocalText("point_ach_info_001", aStep->mi_ach_cnt));

    const auto* box = FindRow<uBoxRewardTemplate>(aStep->mi_box_tid);
    const int kind = aStep->mi_ach_reward_type;
    _mRewardIcon->SetActive(box != nullptr);
    // The flag is true for the two currency kinds, e_GP and e_GEM, and false for the rest.
    if (box) _mRewardIcon->Init(*box, kind == E_ATTEND_REWARD_TYPE::e_GP || kind == E_ATTEND_REWARD_TYPE::e_GEM);
}

// Returns a pointer into _mBoxRewards, or null for an unknown icon. Use it at once, as it does not
// survive a change to the list.
auto uEventCardPack::SlotOf(const Ref<SceneObject>& aIcon) const -> const BoxRewardSlot* {
    for (const BoxRewardSlot& slot : _mBoxRewards) {
        if (slot.EventTemplate && slot._mRewardIcon->Object() == aIcon) return &slot;
    }
    return nullptr;
}

void uEventCardPack::OnClick_FreeBox() {
    if (_mManager) _mManager->MoveMart_FreeBox();
}

void uEventCardPack::OnClick_Reward(Ref<SceneObject> aIcon) {
    const BoxRewardSlot* slot = SlotOf(aIcon);
    if (slot && _mManager) _mManager->Reward_StepEvent(slot->EventTemplate->mi_tid);
}

void uEventCardPack::OnClick_ToolTipButton(Ref<SceneObject> aIcon) {
    const BoxRewardSlot* slot = SlotOf(aIcon);
    const auto* box = slot && _mManager ? FindRow<uBoxRewardTemplate>(slot->EventTemplate->mi_box_tid) : nullptr;
    if (!box) return;
    // Any press while the tooltip is open closes it, even one on another icon, so moving it from
    // one reward to the next takes two presses.
    const bool show = !_mToolTip._mRoot->IsActiveInHierarchy() && slot->_mRewardIcon->IsShowTooltipBtn();
    _mToolTip._mRoot->SetActive(show);
    if (!show) return;
    // Position and content are set only when opening, so the tooltip always matches the icon just
    // pressed.
    _mToolTip._mRoot->SetPosition(aIcon->Position());
    _mToolTip._mTooltip->SetProductData(*box);
}
