// Which tutorials a player has finished.
#include "data/tables/progression_tables.h"
#include "frame/constants.h"
#include "standin/accounts/holdings.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

// Relies on the enum's order: every category between the two ends counts, both ends included.
bool IsTutorial(const uAchievementTemplate& row) {
    return row.ms_ach_category >= E_ACHIEVEMENT_TYPE::eRT_TUTORIAL_INGAME_1 &&
           row.ms_ach_category <= E_ACHIEVEMENT_TYPE::eRT_SFG_TUTORIAL;
}

// A finished tutorial has the count -1, another 0. The account keeps categories and not row ids,
// so rows that share a category finish together.
Achieve Progress(const uAchievementTemplate& row, const Account& account) {
    return {.tid = row.mi_tid, .cnt = Holds(account.finishedTutorials, row.ms_ach_category) ? -1 : 0};
}

AchieveListTutorAck ListTutorials(const AchieveListTutorReq&, Account& account, Backend& backend) {
    std::vector<Achieve> tutorials;
    for (const uAchievementTemplate& row : backend.tables.All<uAchievementTemplate>()) {
        if (IsTutorial(row)) tutorials.push_back(Progress(row, account));
    }
    return {.achList = tutorials};
}

AchieveTutorCompleteAck CompleteTutorial(const AchieveTutorCompleteReq& request, Account& account, Backend& backend) {
    const auto* row = backend.tables.Find<uAchievementTemplate>(request.achTid);
    Require(row && IsTutorial(*row), ReturnCode::NotAvailable, "no such tutorial");
    // Looked up first, so that a repeat adds no second entry and gets the same reply. That lets
    // the route be one that is carried out again whenever it comes.
    if (!Holds(account.finishedTutorials, row->ms_ach_category)) {
        account.finishedTutorials.push_back(row->ms_ach_category);
    }
    return {.rewardTid = row->mi_tid, .achInfo = Progress(*row, account)};
}

const WebRoute kRoutes[] = {{ListTutorials, kReads}, {CompleteTutorial, kReads}};

}  // namespace
