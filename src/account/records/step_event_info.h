// An event whose rewards are taken one after the other, such as attendance. Its `ID` is the current step.
#pragma once

#include <vector>

#include "account/records/event_base_info.h"
#include "data/tables/progression_tables.h"

struct AchieveStepEvent;

class uStepEventInfo : public uEventBaseInfo {
public:
    /// Its steps come through `AddData`.
    uStepEventInfo(const uAchieveEventTemplate* aTemplate, const AchieveStepEvent& aEvent);
    /// That one step with a count of 1, in no group.
    explicit uStepEventInfo(const uAchieveEventTemplate* aTemplate);

    /// Takes the server's state, and keeps the steps.
    void Init(const AchieveStepEvent& aEvent);
    /// Ignores a row of another group, and one that it has.
    void AddData(const uAchieveEventTemplate* aTemplate);
    /// Null outside the list.
    const uAchieveEventTemplate* GetData(int aiIndex) const;

    int GroupIndex() const override { return _mGroupID; }
    std::string NameKey() const override { return Datas.empty() ? "" : Datas.front()->ms_ach_name; }
    std::string DescKey() const override { return Datas.empty() ? "" : Datas.front()->ms_ach_desc; }
    std::string InfoKey() const override { return Datas.empty() ? "" : Datas.front()->ms_ach_info; }
    int Type() const override { return Datas.empty() ? -1 : Datas.front()->mi_ach_type; }
    int DataCnt() const override { return static_cast<int>(Datas.size()); }
    bool IsReward() const override;

    int CurrentTID() const { return ID; }
    int CurrentCnt() const { return mCurrentCnt; }
    void SetCurrentCnt(int aiCount) { mCurrentCnt = aiCount; }
    bool IsClose() const { return mCurrentCnt < 0; }
    /// The target of the last step.
    int MaxCount() const { return Datas.empty() ? 0 : Datas.back()->mi_ach_cnt; }
    /// In seconds; negative once the time has come.
    double EnableReward_RemainTime() const;

    DateTime EnableRewardTime;  ///< From when the next step's reward can be taken.
    std::vector<const uAchieveEventTemplate*> Datas;

private:
    int mCurrentCnt = 1;
    int _mGroupID = -1;
};
