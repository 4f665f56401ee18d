// An event whose steps each have their own count, and can be rewarded in any order.
#pragma once

#include <memory>
#include <vector>

#include "account/records/event_base_info.h"
#include "data/tables/progression_tables.h"

struct AchieveEvent;

class uMultiEventInfo : public uEventBaseInfo {
public:
    struct uAchieveEventData {
        enum class States { COMPLETE, PROGRESS, CLOSE };

        States State() const;

        const uAchieveEventTemplate* PrevEventTemplate = nullptr;  ///< Null for the first step.
        const uAchieveEventTemplate* CurEventTemplate = nullptr;
        int CurrentCnt = 0;  ///< Negative once the reward was taken.
    };

    explicit uMultiEventInfo(const AchieveEvent& aEvent);
    explicit uMultiEventInfo(const uAchieveEventTemplate* aTemplate);

    /// Leaves it without steps: they come through `AddData`.
    void Init(const AchieveEvent& aEvent);
    void AddData(const uAchieveEventTemplate* aPrevTemplate, const uAchieveEventTemplate* aCurTemplate, int aiCount);
    /// Null outside the list.
    std::shared_ptr<uAchieveEventData> GetData(int aiIndex) const;

    int GroupIndex() const override { return Datas.empty() ? -1 : FirstRow().mi_ach_group_id; }
    std::string NameKey() const override { return _mNameKey; }
    std::string DescKey() const override { return Datas.empty() ? "" : FirstRow().ms_ach_desc; }
    std::string InfoKey() const override { return Datas.empty() ? "" : FirstRow().ms_ach_info; }
    int Type() const override { return Datas.empty() ? -1 : FirstRow().mi_ach_type; }
    int DataCnt() const override { return static_cast<int>(Datas.size()); }
    bool IsReward() const override;

    std::vector<std::shared_ptr<uAchieveEventData>> Datas;

private:
    void _Init(int aiTID, std::string astrName, int aiRemainSeconds, int aiOrder);
    const uAchieveEventTemplate& FirstRow() const { return *Datas.front()->CurEventTemplate; }

    std::string _mNameKey;  ///< Also what a reward reply calls the event.
};
