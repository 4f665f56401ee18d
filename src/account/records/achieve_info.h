// The player's progress in one achievement or tutorial.
#pragma once

#include "account/item_inventory.h"
#include "data/tables/progression_tables.h"

class uAchieveInfo : public ItemClass {
public:
    enum class AchieveState {
        COMPLETE,  ///< The target is reached and the reward waits.
        PROGRESS,
        CLOSE,  ///< The reward was taken.
    };

    explicit uAchieveInfo(const uAchievementTemplate& aTemplate)
        : ItemClass(aTemplate.mi_tid), AchTemplate(&aTemplate) {}

    void Init(const uAchievementTemplate& aTemplate, int aCount) {
        ID = aTemplate.mi_tid;
        AchTemplate = &aTemplate;
        CurrentCnt = aCount;
    }

    AchieveState State() const {
        if (CurrentCnt < 0) return AchieveState::CLOSE;
        return CurrentCnt < AchTemplate->mi_ach_cnt ? AchieveState::PROGRESS : AchieveState::COMPLETE;
    }
    int GroupID() const { return AchTemplate->mi_ach_group_id; }

    const uAchievementTemplate* AchTemplate;  ///< The current step of its chain; never null.
    int CurrentCnt = 0;
};
