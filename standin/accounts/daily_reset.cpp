#include "standin/accounts/daily_reset.h"

#include "data/tables/progression_tables.h"
#include "frame/constants.h"
#include "standin/accounts/account.h"
#include "standin/accounts/daily_prizes.h"
#include "standin/backend.h"

namespace {

constexpr int kQuestSlots = 3;

std::vector<Quest> DealQuests(Backend& backend) {
    std::vector<int> pile;
    for (const uAchievementTemplate& row : backend.tables.All<uAchievementTemplate>()) {
        if (row.ms_ach_category == E_ACHIEVEMENT_TYPE::eRT_QUEST) pile.push_back(row.mi_tid);
    }

    std::vector<Quest> quests;
    for (int slot = 0; slot < kQuestSlots && !pile.empty(); ++slot) {
        Quest& quest = quests.emplace_back();
        quest.slotId = slot;
        quest.tid = backend.dice.Pick(pile);
        std::erase(pile, quest.tid);
    }
    return quests;
}

}  // namespace

void StartDayIfNew(Account& account, Backend& backend) {
    const int64_t day = backend.clock.Today();
    if (account.today.day == day) return;
    ++account.daysSeen;
    account.today = {};
    account.today.day = day;
    account.today.quests = DealQuests(backend);
    DeliverDailyPrizes(account, backend);
}
