/*
 * Draws the menu entry with its countdown, and a row for each quest. A grid hands a cell its data
 * through UpdateData, which casts it to the type that the cell knows and draws nothing if the cast
 * fails. The row keeps its quest, because its buttons later send that quest's numbers to the
 * manager. The menu entry keeps its data for OnUpdate, which redraws the time left.
 */
#include "events/goals/daily_quest_slots.h"

#include "data/static_table.h"
#include "events/badge_icon.h"
#include "frame/constants.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/dynamic_img_fraction.h"
#include "frame/widgets/icon_label.h"
#include "frame/widgets/ui_util.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uDailyQuestMenuSlot);
REGISTER_COMPONENT(uDailyQuestSlot);

using States = uDailyQuestInfo::States;

void uDailyQuestMenuSlot::SetManager(Ref<DailyQuestMenuSlotManager> aManager) {
    _mManager = std::move(aManager);
    _Badge->init(BADGE_FORM::COUNT_S, BADGE_TYPE::MAX, {});
}

void uDailyQuestMenuSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    // Set ahead of the cast, so the countdown gets a new end even when the data is of another
    // type.
    ResetTime = uUIUtil::GetNextRefreshTime();
    const auto data = std::dynamic_pointer_cast<uDailyQuestMenuData>(aData);
    if (!data) return;
    _mData = data;
    ShowTitle(data->TitleKey, data->IsSelect);
    _Badge->SetCnt(data->BadgeCnt);
    _TitleLine->SetColor(data->IsSelect ? kSelected : kUnselected);
}

void uDailyQuestMenuSlot::OnUpdate() {
    if (_mData) ShowTimeLeft(RemainTime(), _mData->IsSelect, uUIUtil::GetTimeText);
}

void uDailyQuestSlot::ButtonGroup::Show(bool abShown, States aState) const {
    Root->SetActive(abShown);
    // These three follow the state even when the group is hidden, and at most one of them is on.
    Progress->SetActive(aState == States::PROGRESS);
    Close->SetActive(aState == States::CLOSE);
    Complete->SetActive(aState == States::COMPLETE);
}

void uDailyQuestSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    const auto data = std::dynamic_pointer_cast<DailyQuestSlotData>(aData);
    if (!data) return;
    mIndex = data->Index();
    _mQuestinfo = data->info;
    const uDailyQuestInfo& quest = *_mQuestinfo;
    const States state = quest.State();
    const int target = quest.AchTemplate->mi_ach_cnt;

    ShowReward(FindRow<uBoxRewardTemplate>(quest.AchTemplate->mi_box_tid));
    _mName->SetText(LocalText(quest.AchTemplate->ms_ach_name));
    // Outside PROGRESS the target stands in for the count: with a target of 10, a running quest at
    // 3 shows 3 of 10, and a completed one 10 of 10 even if its count ran on to 12.
    _PrgressValue->SetFraction(state == States::PROGRESS ? quest.CurrentCnt : target, target);
    _mProgressBar->SetValue(ShareOf(quest.CurrentCnt, target));

    // A COMPLETE quest has a reward to claim, so it cannot be swapped, whatever EnabelRefresh
    // says.
    const bool swappable = quest.EnabelRefresh() && state != States::COMPLETE;
    _mRefresh->SetActive(swappable);
    _mDisableRefresh->SetActive(!swappable);
    _mSpecial.Show(quest.IsSpecial, state);
    _mNormal.Show(!quest.IsSpecial, state);
}

void uDailyQuestSlot::ShowReward(const uBoxRewardTemplate* aBox) {
    using Type = E_PRODUCT_CONTENT_TYPE_NAME;
    _mRewardImg->SetActive(aBox != nullptr);
    if (aBox) ShowBoxPicture(_mRewardImg, *aBox);
    // The amount is shown only for a box with a single entry of GP or GEM. With two entries,
    // another type or no box the label is switched off, as a reused cell may still show an earlier
    // one.
    const RewardStrData* only = aBox && aBox->GetRewardCount() == 1 ? aBox->GetRewardInfo(0) : nullptr;
    const bool isMoney = only && (only->Type == Type::e_GP || only->Type == Type::e_GEM);
    _mIconLabel->SetActive(isMoney);
    if (isMoney) _mIconLabel->SetLabel(only->Type, only->Value);
}
