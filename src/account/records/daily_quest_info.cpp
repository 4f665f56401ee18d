/*
 * Fills a daily quest from its table row and the server's record, and derives its state from the
 * count.
 */
#include "account/records/daily_quest_info.h"

#include "net/records/achievement_records.h"

uDailyQuestInfo::uDailyQuestInfo(const uAchievementTemplate* aTemplate, const Quest& aQuest)
    : ItemClass(aTemplate->mi_tid) {
    Init(aTemplate, aQuest);
}

void uDailyQuestInfo::Init(const uAchievementTemplate* aTemplate, const Quest& aQuest) {
    SlotID = aQuest.slotId;
    // Set before the shorter Init, which leaves the slot and this flag alone.
    IsSpecial = aQuest.special > 0;
    Init(aTemplate, aQuest.cnt, aQuest.refresh);
}

void uDailyQuestInfo::Init(const uAchievementTemplate* aTemplate, int aiCount, int aiRefreshCount) {
    ID = aTemplate->mi_tid;
    AchTemplate = aTemplate;
    CurrentCnt = aiCount;
    RefreshCnt = aiRefreshCount;
}

uDailyQuestInfo::States uDailyQuestInfo::State() const {
    // Tested first, as a negative count is also below the target. With a target of 3, 2 is
    // PROGRESS and 3 is COMPLETE.
    if (CurrentCnt < 0) return States::CLOSE;
    return CurrentCnt < AchTemplate->mi_ach_cnt ? States::PROGRESS : States::COMPLETE;
}
