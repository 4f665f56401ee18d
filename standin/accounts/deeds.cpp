/*
 * Adds a deed to the account's lifetime total and to those of today's quests that count it.
 */
#include "standin/accounts/deeds.h"

#include <algorithm>

#include "data/tables/progression_tables.h"
#include "standin/accounts/account.h"
#include "standin/tables.h"

namespace {

/// From a deed's achievement group to its quest group.
constexpr int kQuestGroupOffset = 20;

// In the order of `Deed`, which starts at 1: `Deed::Win` is 2, so it reads entry 1, the wins, and
// matches quest group 22.
constexpr int Account::* kTotals[] = {&Account::matches,    &Account::wins,     &Account::minionsSummoned,
                                      &Account::skillsUsed, &Account::upgrades, &Account::boxesOpened};

}  // namespace

void CountDeed(Account& account, const Tables& tables, Deed deed, int count) {
    DeedTotal(account, deed) += count;
    for (Quest& quest : account.today.quests) {
        const auto* row = tables.Find<uAchievementTemplate>(quest.tid);
        // A negative count marks a claimed quest, and adding to it would erase that mark.
        const bool claimed = quest.cnt < 0;
        if (claimed || !row || row->mi_ach_group_id != static_cast<int>(deed) + kQuestGroupOffset) continue;
        quest.cnt = std::min(quest.cnt + count, row->mi_ach_cnt);
    }
}

int& DeedTotal(Account& account, Deed deed) {
    return account.*kTotals[static_cast<int>(deed) - 1];
}
