// One of the player's daily quests.
#pragma once

#include "account/item_inventory.h"
#include "data/tables/progression_tables.h"

struct Quest;

class uDailyQuestInfo : public ItemClass {
public:
    enum class States { COMPLETE, PROGRESS, CLOSE };

    uDailyQuestInfo(const uAchievementTemplate* aTemplate, const Quest& aQuest);

    void Init(const uAchievementTemplate* aTemplate, const Quest& aQuest);
    /// Keeps the slot, and whether it is special.
    void Init(const uAchievementTemplate* aTemplate, int aiCount, int aiRefreshCount);

    int GroupID() const { return AchTemplate->mi_ach_group_id; }
    /// Whether it may still be replaced by another.
    bool EnabelRefresh() const { return RefreshCnt == 0; }
    States State() const;

    const uAchievementTemplate* AchTemplate = nullptr;
    int CurrentCnt = 0;  ///< Negative once the reward was taken.
    int SlotID = 0;
    bool IsSpecial = false;
    int RefreshCnt = 0;  ///< Refreshes used.
};
