/*
 * Brings an account up to the current day: a changed day number replaces the daily state, deals
 * new quests and delivers daily prizes. The season check follows on every call, whether or not the
 * day changed.
 */
#include "standin/accounts/daily_reset.h"

#include "data/tables/progression_tables.h"
#include "frame/constants.h"
#include "standin/accounts/account.h"
#include "standin/accounts/daily_prizes.h"
#include "standin/accounts/seasons.h"
#include "standin/backend.h"

namespace {

constexpr int kQuestSlots = 3;

std::vector<Quest> DealQuests(Backend& backend, Account& account) {
    Dice dice = backend.chance.ForAccount(account.vid, account.diceDrawn);
    std::vector<int> pile;
    for (const uAchievementTemplate& row : backend.tables.All<uAchievementTemplate>()) {
        if (row.ms_ach_category == E_ACHIEVEMENT_TYPE::eRT_QUEST) pile.push_back(row.mi_tid);
    }

    std::vector<Quest> quests;
    for (int slot = 0; slot < kQuestSlots && !pile.empty(); ++slot) {
        quests.push_back(NewQuest(dice.Pick(pile), slot, backend.tables));
        // Taking the dealt quest out of the pile keeps the day's quests distinct; with fewer than
        // three candidates, fewer are dealt.
        std::erase(pile, quests.back().tid);
    }
    return quests;
}

}  // namespace

Quest NewQuest(int tid, int slot, const Tables& tables) {
    const auto* row = tables.Find<uAchievementTemplate>(tid);
    Quest quest;
    quest.tid = tid;
    quest.slotId = slot;
    quest.special = row && row->mb_ach_special_reward;
    return quest;
}

void StartDayIfNew(Account& account, Backend& backend) {
    const int64_t day = backend.clock.Today();
    if (account.today.day != day) {
        ++account.daysSeen;
        // This also clears the stored day number, so the number must be set afterwards, or the
        // next call would start the day again.
        account.today = {};
        account.today.day = day;
        account.today.quests = DealQuests(backend, account);
        DeliverDailyPrizes(account, backend);
    }
    // A season ends with the calendar month, which turns two hours before the day does.
    StartSeasonIfNew(account, backend);
}
