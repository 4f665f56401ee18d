// The fast-growth chain. Its stages are played offline, so the game's word that one was cleared counts.
#include "data/tables/progression_tables.h"
#include "net/records/fast_growth_records.h"
#include "standin/accounts/holdings.h"
#include "standin/accounts/rewards.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

// The numbers go out as they are in the stage list: -1 not reached, 0 to play, 1 cleared, 2
// rewarded.
enum StageState { kNotReached = -1, kToPlay, kCleared, kRewarded };

// Limits the count told in `TellChain` and the check in `RequireCurrent`, so both must use the
// same number.
constexpr int kStagesPerDay = 5;

/// Null once the chain is done.
const uFastGrowthTemplate* CurrentStage(const Account& account, const Tables& tables) {
    // No position is stored: the current stage is the first row whose tid is missing from
    // `rewarded`, so adding a tid there is what moves the chain on.
    return tables.First<uFastGrowthTemplate>([&](auto& row) { return !Holds(account.growth.rewarded, row.mi_tid); });
}

// The gate before both clearing and rewarding. The row that it returns belongs to the tables, so
// it stays usable after `RewardStage` has moved the account on.
const uFastGrowthTemplate& RequireCurrent(int tid, const Account& account, const Tables& tables) {
    const auto* stage = CurrentStage(account, tables);
    Require(stage && stage->mi_tid == tid, ReturnCode::NotAvailable, "not the current stage");
    Require(account.today.growthStages < kStagesPerDay, ReturnCode::LimitReached, "no more stages today");
    return *stage;
}

// Tells the day's count and the state of every row, from the account as it is at the call.
template <class Ack>
void TellChain(Ack& ack, const Account& account, const Tables& tables) {
    ack.sfgDailyCnt = {.curCnt = std::min(account.today.growthStages, kStagesPerDay), .maxCnt = kStagesPerDay};
    const auto* current = CurrentStage(account, tables);
    auto& stages = ack.list.emplace();
    for (const uFastGrowthTemplate& row : tables.All<uFastGrowthTemplate>()) {
        StageState state = Holds(account.growth.rewarded, row.mi_tid) ? kRewarded : kNotReached;
        // Comparing addresses works because both rows come from the same table. With only the
        // first stage rewarded and the second cleared, the states read 2, 1, -1 and so on.
        if (&row == current) state = account.growth.cleared ? kCleared : kToPlay;
        stages.push_back({row.mi_tid, state});
    }
}

SfgListAck ListStages(const SfgListReq&, Account& account, Backend& backend) {
    SfgListAck ack;
    TellChain(ack, account, backend.tables);
    return ack;
}

SfgUpdateAck ClearStage(const SfgUpdateReq& request, Account& account, Backend& backend) {
    RequireCurrent(request.sfgTid, account, backend.tables);
    // One flag serves the whole chain and means the current stage. Setting it again before the
    // reward changes nothing.
    account.growth.cleared = true;
    return {.sfgTid = request.sfgTid};
}

/// A stage counts against the day when it is rewarded, because the game offers no reward once the day's are used up.
SfgRewardAck RewardStage(const SfgRewardReq& request, Account& account, Backend& backend) {
    const auto& stage = RequireCurrent(request.sfgTid, account, backend.tables);
    Require(account.growth.cleared, ReturnCode::NotAvailable, "the stage is not cleared");
    // Looked up before the account changes, so that a stage without an achievement is refused
    // while it is still unrewarded.
    const auto* achievement = backend.tables.Find<uAchievementTemplate>(stage.mi_sfg_ach_tid);
    Require(achievement, ReturnCode::ServerFault, "a stage names no achievement");
    account.growth.rewarded.push_back(stage.mi_tid);
    // The line above made the next stage current, and the flag would otherwise pass for that one's
    // clearing.
    account.growth.cleared = false;
    ++account.today.growthStages;

    Rewards rewards(account, backend);
    rewards.Box(achievement->mi_box_tid);
    // Asked after the stage was added to `rewarded`: there is no current stage only if this was
    // the last one, which brings the box for the whole chain.
    if (!CurrentStage(account, backend.tables)) rewards.Box(backend.tables.Number("sfg_total_reward"));
    GrantExperience(account, backend, achievement->mi_account_exp);

    SfgRewardAck ack{.rewardAchTid = achievement->mi_tid, .rewardProducts = rewards.Granted()};
    // Told last, so that the reply already shows the next stage, the new daily count and the
    // balances with the reward.
    TellChain(ack, account, backend.tables);
    TellBalances(ack, account);
    return ack;
}

const WebRoute kRoutes[] = {{ListStages, kReads}, {ClearStage, kSpends}, {RewardStage, kSpends}};

}  // namespace
