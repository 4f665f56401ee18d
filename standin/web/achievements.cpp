/*
 * Lists achievements and level steps with the player's progress, and pays out the rows that are
 * claimed. Reward finds the row and hands it to Claim, which picks by category the function that
 * checks it and marks it in the account. A refusal is thrown out of there, before any box or
 * experience is granted. In the counts that go to the game, kTaken stands for a reward that was
 * already taken. The number of waiting rewards comes from the same steps and progress as the list,
 * so the two agree.
 */
#include "standin/web/achievements.h"

#include <map>

#include "data/tables/progression_tables.h"
#include "frame/constants.h"
#include "standin/accounts/deeds.h"
#include "standin/accounts/holdings.h"
#include "standin/accounts/rewards.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

using Category = E_ACHIEVEMENT_TYPE;
using Row = uAchievementTemplate;

constexpr int kTaken = -1;

bool IsClaimed(const Row& row, const Account& account) {
    return Holds(account.claimedAchievements, row.mi_tid);
}

/// By group: the first step that was not claimed, or else the last.
std::map<int, const Row*> CurrentSteps(const Account& account, const Tables& tables) {
    std::map<int, const Row*> steps;
    for (const Row& row : tables.All<Row>()) {
        if (row.ms_ach_category != Category::eRT_ACHIEVEMENT) continue;
        const Row*& step = steps[row.mi_ach_group_id];
        // The reference starts as null for a new group and is replaced for as long as it holds a
        // claimed step. With steps 1, 2 and 3 and only 1 claimed, it goes from 1 to 2 and stays
        // there; with all claimed it ends on 3. This relies on the table listing a group's steps
        // in order.
        if (!step || IsClaimed(*step, account)) step = &row;
    }
    return steps;
}

Achieve Progress(const Row& step, Account& account) {
    if (IsClaimed(step, account)) return {step.mi_tid, kTaken};
    // An achievement's group ID doubles as the number of the deed that it counts. Groups outside
    // the range below have no counter and stay at 0.
    const auto deed = static_cast<Deed>(step.mi_ach_group_id);
    const bool isCounted = deed >= Deed::Match && deed <= Deed::OpenBox;
    // Capped at the target, so 12 deeds towards a step of 10 are told as 10.
    return {step.mi_tid, isCounted ? std::min(DeedTotal(account, deed), step.mi_ach_cnt) : 0};
}

Achieve LevelProgress(const Row& step, const Account& account, const Tables& tables) {
    return {step.mi_tid, IsClaimed(step, account) ? kTaken : Level(account, tables)};
}

void RequireReached(const Row& row, int count) {
    // Tested first, so that a second claim is answered with AlreadyOwned and not as a target that
    // was missed.
    Require(count != kTaken, ReturnCode::AlreadyOwned, "the reward was taken");
    Require(count >= row.mi_ach_cnt, ReturnCode::NotAvailable, "the target is not reached");
}

// Each of these refuses, or marks the row as claimed and answers what now stands in its place.

Achieve ClaimAchievement(const Row& row, Account& account, const Tables& tables) {
    RequireReached(row, Progress(row, account).cnt);
    // The steps of a group share one total, so 12 deeds reach both a step of 5 and one of 10; this
    // makes the player claim the 5 first. It compares addresses, so both lookups must give the
    // same row object.
    Require(CurrentSteps(account, tables).at(row.mi_ach_group_id) == &row, ReturnCode::NotAvailable,
            "an earlier step comes first");
    account.claimedAchievements.push_back(row.mi_tid);
    // Worked out again after the claim: this is now the next step of the group, or the same row
    // with kTaken if it was the last.
    return Progress(*CurrentSteps(account, tables).at(row.mi_ach_group_id), account);
}

Achieve ClaimQuest(const Row& row, Account& account) {
    const auto quest = std::ranges::find(account.today.quests, row.mi_tid, &Quest::tid);
    Require(quest != account.today.quests.end(), ReturnCode::NotAvailable, "not one of today's quests");
    RequireReached(row, quest->cnt);
    // The quest keeps its claimed mark in its own count, which RequireReached turns down the next
    // time.
    quest->cnt = kTaken;
    quest->refresh = 1;
    return {row.mi_tid, kTaken};
}

// Unlike achievements, level steps may be claimed in any order once the level is reached.
Achieve ClaimLevelStep(const Row& row, Account& account, const Tables& tables) {
    RequireReached(row, LevelProgress(row, account, tables).cnt);
    account.claimedAchievements.push_back(row.mi_tid);
    return {row.mi_tid, kTaken};
}

/// Only the game knows that a tutorial was played, so its word counts, once.
Achieve ClaimTutorial(const Row& row, Account& account) {
    Require(!Holds(account.finishedTutorials, row.ms_ach_category), ReturnCode::AlreadyOwned, "the reward was taken");
    // Remembers the category and not the TID, so rows that share a category are rewarded once
    // between them.
    account.finishedTutorials.push_back(row.ms_ach_category);
    return {row.mi_tid, kTaken};
}

Achieve Claim(const Row& row, Account& account, const Tables& tables) {
    switch (row.ms_ach_category) {
        case Category::eRT_ACHIEVEMENT: return ClaimAchievement(row, account, tables);
        case Category::eRT_QUEST: return ClaimQuest(row, account);
        case Category::eRT_LEVEL_UP: return ClaimLevelStep(row, account, tables);
        case Category::eRT_COMPLETE_TUTORIAL_MART:
        case Category::eRT_INCUBATING_AI_TRAINING_01:
        case Category::eRT_INCUBATING_AI_TRAINING_02:
        case Category::eRT_INCUBATING_AI_TRAINING_03: return ClaimTutorial(row, account);
        default: throw Refusal(ReturnCode::NotAvailable, "this is not claimed as an achievement");
    }
}

AchieveListAck ListAchievements(const AchieveListReq&, Account& account, Backend& backend) {
    std::vector<Achieve> list;
    for (const auto& [group, step] : CurrentSteps(account, backend.tables)) list.push_back(Progress(*step, account));
    return {.achList = list};
}

AchieveListLevelUpAck ListLevelSteps(const AchieveListLevelUpReq&, Account& account, Backend& backend) {
    std::vector<Achieve> list;
    for (const Row& row : backend.tables.All<Row>()) {
        if (row.ms_ach_category == Category::eRT_LEVEL_UP) list.push_back(LevelProgress(row, account, backend.tables));
    }
    return {.achList = list};
}

AchieveRewardAck Reward(const AchieveRewardReq& request, Account& account, Backend& backend) {
    const Row* row = backend.tables.Find<Row>(request.achTid);
    Require(row, ReturnCode::NotAvailable, "no such achievement");

    AchieveRewardAck ack{.rewardTid = row->mi_tid, .achInfo = Claim(*row, account, backend.tables)};
    ack.rewardProducts = Rewards(account, backend).Box(row->mi_box_tid).Granted();
    // Comes before the level and experience are read for the reply, so that they include this
    // reward.
    const int gems = GrantExperience(account, backend, row->mi_account_exp);
    ack.accounUpdate = {.lv = Level(account, backend.tables), .exp = account.exp, .gem = gems};
    TellBalances(ack, account);
    return ack;
}

const WebRoute kRoutes[] = {{ListAchievements, kReads}, {ListLevelSteps, kReads}, {Reward, kSpends}};

}  // namespace

int AchievementsToClaim(Account& account, const Tables& tables) {
    int count = 0;
    // Adds at most one per group, even if the total already reaches later steps: 12 deeds with
    // open steps of 5 and 10 count once.
    for (const auto& [group, step] : CurrentSteps(account, tables))
        count += Progress(*step, account).cnt >= step->mi_ach_cnt;
    return count;
}
