/*
 * Fills one row of the achievements list from an AchieveData: texts and rewards first, then
 * ShowState, which shows the closed mark, the progress bar or the reward button to suit the state.
 * The button carries the achievement's ID back to the manager.
 */
#include "events/goals/achievement_slot.h"

#include "data/static_table.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/icon_label.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/table.h"

REGISTER_COMPONENT(uAchievementSlot);

void uAchievementSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    const auto data = std::dynamic_pointer_cast<AchieveData>(aData);
    if (!data) return;
    mIndex = data->Index();
    const uAchievementTemplate& row = *data->_mAchTemplate;
    _LabelExp->SetText(ToText(row.mi_account_exp));
    _LabelTitle->SetText(LocalText(row.ms_ach_name));
    _LabelDesc->SetText(LocalText(row.ms_ach_desc));

    const auto* box = FindRow<uBoxRewardTemplate>(row.mi_box_tid);
    // Without a box row the reward table is hidden, so the lines of the achievement this reused
    // cell held before do not show.
    _TableReward->SetActive(box != nullptr);
    if (box) ShowBoxLines(_mIconLabels, *box);
    _TableReward->Reposition();
    _TableTitle->Reposition();
    ShowState(*data);
}

void uAchievementSlot::ShowState(const AchieveData& aData) {
    using enum AchieveData::AchieveState;
    const uAchievementTemplate& row = *aData._mAchTemplate;
    _ObjClose->SetActive(aData._mState == CLOSE);
    _SliderProgress->SetActive(aData._mState == PROGRESS);
    _ButtonReward->SetActive(aData._mState == COMPLETE);
    if (aData._mState == PROGRESS) {
        _LabelSliderText->SetText(Format("{0} / {1}", aData.CurrentCnt, row.mi_ach_cnt));
        // A count of 3 towards 12 gives 0.25, and a target of 0 gives 0.
        _SliderProgress->SetValue(ShareOf(aData.CurrentCnt, row.mi_ach_cnt));
    } else if (aData._mState == COMPLETE) {
        // The cell is reused, so the call is bound again with the ID of the achievement it now
        // shows.
        _ButtonReward->onClick.Set(NamedCall{this, "OnClick_ReciveReward", {row.mi_tid}});
    }
}
