// The chart of rewards for account levels.
#pragma once

#include <memory>
#include <vector>

#include "account/records/event_base_info.h"
#include "data/tables/progression_tables.h"

class uLevelAchieveInfo : public uEventBaseInfo {
public:
    struct uAchieveData {
        enum class States { COMPLETE, PROGRESS, CLOSE };

        /// A count of 0 is never complete, whatever the target.
        States State() const;

        const uAchievementTemplate* PrevEventTemplate = nullptr;  ///< Null for the first step.
        const uAchievementTemplate* CurEventTemplate = nullptr;
        int CurrentCnt = 0;  ///< -1 once the reward was taken.
    };

    /// Its steps come through `AddData`.
    explicit uLevelAchieveInfo(const uAchievementTemplate* aTemplate);

    void AddData(const uAchievementTemplate* aPrevTemplate, const uAchievementTemplate* aCurTemplate, int aiCount);
    /// Null outside the list.
    std::shared_ptr<uAchieveData> GetData(int aiIndex) const;
    /// The last step that has been reached, or 0.
    int LastIndex() const;

    int GroupIndex() const override { return Datas.empty() ? -1 : Datas.front()->CurEventTemplate->mi_ach_group_id; }
    std::string NameKey() const override { return _mNameKey; }
    std::string DescKey() const override { return Datas.empty() ? "" : Datas.front()->CurEventTemplate->ms_ach_desc; }
    int DataCnt() const override { return static_cast<int>(Datas.size()); }
    bool IsReward() const override;

    std::vector<std::shared_ptr<uAchieveData>> Datas;

private:
    void _Init(int aiTID, std::string astrName, int aiRemainSeconds, int aiOrder);

    std::string _mNameKey;
};
