// Swapping a daily quest for another, once a day.
#include "data/tables/progression_tables.h"
#include "frame/constants.h"
#include "standin/accounts/account.h"
#include "standin/accounts/daily_reset.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

// Leaves out every dealt quest, the one to be swapped included, so a refresh neither repeats a
// quest nor brings the same one back.
std::vector<int> QuestsNotDealt(const std::vector<Quest>& dealt, const Tables& tables) {
    std::vector<int> pile;
    for (const uAchievementTemplate& row : tables.All<uAchievementTemplate>()) {
        const bool isDealt = std::ranges::find(dealt, row.mi_tid, &Quest::tid) != dealt.end();
        if (row.ms_ach_category == E_ACHIEVEMENT_TYPE::eRT_QUEST && !isDealt) pile.push_back(row.mi_tid);
    }
    return pile;
}

QuestRefreshAck RefreshQuest(const QuestRefreshReq& request, Account& account, Backend& backend) {
    std::vector<Quest>& quests = account.today.quests;
    const auto quest = std::ranges::find(quests, request.slotId, &Quest::slotId);
    // Slot and tid must both fit, so a repeated request for a quest that was already swapped is
    // refused. A negative count marks a quest that is no longer open.
    Require(quest != quests.end() && quest->tid == request.tid && quest->cnt >= 0, ReturnCode::NotAvailable,
            "no such open quest");
    // Looking at this one quest is enough, since a refresh marks them all.
    Require(quest->refresh == 0, ReturnCode::LimitReached, "today's refresh is spent");
    const std::vector<int> pile = QuestsNotDealt(quests, backend.tables);
    Require(!pile.empty(), ReturnCode::NotAvailable, "there is no other quest");

    *quest =
        NewQuest(backend.chance.ForAccount(account.vid, account.diceDrawn).Pick(pile), request.slotId, backend.tables);
    // Has to follow the replacement, so that the new quest is marked too: the one refresh is for
    // all slots together.
    for (Quest& each : quests) each.refresh = 1;
    return {.quest = *quest, .tid_removed = request.tid};
}

const WebRoute kRoutes[] = {{RefreshQuest, kSpends}};

}  // namespace
