// A line of the achievements window.
#pragma once

#include "account/records/achieve_info.h"
#include "events/event_cells.h"

class Button;
class ProgressBar;
class Table;

class AchieveSlotManager {
public:
    virtual void ReciveReward(int aiTID) = 0;

protected:
    ~AchieveSlotManager() = default;
};

// A snapshot of one achievement, taken when the list is built. State and count do not follow the
// record afterwards, so a change shows only once UpdateAchievementList has made new entries.
struct AchieveData : IReuseCellData {
    using AchieveState = uAchieveInfo::AchieveState;

    explicit AchieveData(const uAchieveInfo& aInfo)
        : _mAchTemplate(aInfo.AchTemplate), _mState(aInfo.State()), CurrentCnt(aInfo.CurrentCnt) {}

    // Not owned, so the row has to outlive the entry.
    const uAchievementTemplate* _mAchTemplate;
    AchieveState _mState;
    int CurrentCnt;
};

class uAchievementSlot : public UIReuseScrollViewCell {
public:
    void SetManager(Ref<AchieveSlotManager> aManager) { mManager = std::move(aManager); }
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;
    int Index() const override { return mIndex; }
    // Reached through the name that ShowState binds to the button, so renaming it means changing
    // that string too.
    void OnClick_ReciveReward(int aiTID) { mManager->ReciveReward(aiTID); }

private:
    void ShowState(const AchieveData& aData);

    Ref<Label> _LabelExp, _LabelTitle, _LabelDesc, _LabelSliderText;
    Ref<Table> _TableTitle, _TableReward;
    std::vector<Ref<uIconLabel>> _mIconLabels;
    Ref<ProgressBar> _SliderProgress;
    Ref<Button> _ButtonReward;
    Ref<SceneObject> _ObjClose;
    Ref<AchieveSlotManager> mManager;
    // Copied from the data in UpdateData, because the cell does not keep the data itself.
    int mIndex = 0;

    FIELDS(_LabelExp, _LabelTitle, _LabelDesc, _LabelSliderText, _TableTitle, _TableReward, _mIconLabels,
           _SliderProgress, _ButtonReward, _ObjClose);
    HANDLERS(OnClick_ReciveReward);
};
