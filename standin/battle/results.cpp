/*
 * Settles a finished match for one account: the ladder first, then experience, prizes and deeds.
 * The helpers change the account and note the gains in one shared `GameResultAck`. The account's
 * new standing is copied into that reply last, so whatever changes it must run before then.
 */
#include "standin/battle/results.h"

#include "data/tables/tables.h"
#include "frame/constants.h"
#include "standin/accounts/deeds.h"
#include "standin/accounts/holdings.h"
#include "standin/accounts/rewards.h"
#include "standin/accounts/seasons.h"
#include "standin/backend.h"

namespace {

/// As `win_result` numbers them.
enum Verdict { kDefeat, kVictory, kDraw };

// By verdict.
constexpr int kRankExperience[] = {15, 40, 20};
constexpr int kTrainingExperience[] = {5, 20, 10};
constexpr int kRankGp[] = {5, 30, 10};
// A draw moves neither rank nor score, though it does end a winning streak.
constexpr int kRankSteps[] = {-1, 1, 0};

/// A defeat sooner than this earns nothing, so that giving up does not pay.
constexpr int kFewestTurns = 4;
constexpr int kStreakForBonus = 3;
constexpr int kChallengerScorePerStep = 10;
constexpr int kBoxSlots = 4;

void MoveOnLadder(GameResultAck& result, Account& account, Backend& backend, Verdict verdict) {
    // Counted before the bonus is decided, so the third win in a row already earns it: 1 step and
    // 1 extra make 2 points.
    account.winStreak = verdict == kVictory ? account.winStreak + 1 : 0;
    const int steps = kRankSteps[verdict];
    if (account.rankPoint >= kChallengerRank) {
        // From the challenger rank on only the score moves, so a defeat here never costs the rank.
        // The score stops at 0: 5 less 10 gives 0.
        account.challengerScore = std::max(account.challengerScore + steps * kChallengerScorePerStep, 0);
    } else {
        const auto* rank = backend.tables.Find<uRankTemplate>(account.rankPoint);
        const bool onStreak = account.winStreak >= kStreakForBonus && rank && rank->mi_continue_bonus_apply;
        // In bronze, or at a rank without a table row, a defeat costs 0 points instead of 1.
        const bool sheltered = !rank || rank->mi_rank_type == E_RANK_TYPE::eRT_BRONZE;
        result.add_rank_point = sheltered ? std::max(steps, 0) : steps;
        result.continue_rank_point = onStreak ? 1 : 0;
        account.rankPoint += result.add_rank_point + result.continue_rank_point;
        account.bestRankPoint = std::max(account.bestRankPoint, account.rankPoint);
    }
    // Asked again, because the win just added may have reached the challenger rank.
    if (account.rankPoint >= kChallengerRank) RankChallengers(backend);
}

/// The day's first has a box of its own. Of the others, each is half as likely as the one before it in the table.
const uBoxRewardTemplate* DrawVictoryBox(Backend& backend, Account& account, bool firstOfTheDay) {
    Dice dice = backend.chance.ForAccount(account.vid, account.diceDrawn);
    const int source = firstOfTheDay ? E_REWARD_BOX_TYPE::e_FIRST_WIN : E_REWARD_BOX_TYPE::e_VICTORY;
    const uBoxRewardTemplate* drawn = nullptr;
    for (const uBoxRewardTemplate& box : backend.tables.All<uBoxRewardTemplate>()) {
        if (box.mi_reward_type != source) continue;
        // Kept before the toss, so the last matching box takes whatever chance remains: three
        // boxes come at 1/2, 1/4 and 1/4. Null only if no box has the wanted type.
        drawn = &box;
        if (dice.Below(2) == 0) break;
    }
    return drawn;
}

/// Returns the slot, or 0 when all are taken.
int ShelveBox(Account& account, int tid) {
    // Takes the lowest free slot: with 1 and 3 taken, the box goes to 2. Slots start at 1, which
    // leaves 0 to mean none.
    for (int slot = 1; slot <= kBoxSlots; ++slot) {
        if (std::ranges::count(account.victoryBoxes, slot, &VictoryBox::slot) > 0) continue;
        account.victoryBoxes.push_back({slot, tid, std::nullopt});
        return slot;
    }
    return 0;
}

void GivePrizes(GameResultAck& result, Account& account, Backend& backend, Verdict verdict) {
    result.add_gp = kRankGp[verdict];
    Rewards(account, backend).Gp(result.add_gp);
    auto& news = account.news.gameResult.emplace();
    news.gp = result.add_gp;
    if (verdict != kVictory) return;

    // Reached only by a victory, so a defeat or a draw does not use up the day's first win. The
    // account's day must be up to date by now; `Room::RecordResults` calls `StartDayIfNew` first.
    result.daily_1st_win = !std::exchange(account.today.wonRanked, true);
    const auto* box = DrawVictoryBox(backend, account, result.daily_1st_win);
    news.box_slot = box ? ShelveBox(account, box->mi_tid) : 0;
    // With all four slots taken the box is not kept and the reply names none, but the day's first
    // win is spent all the same.
    if (news.box_slot > 0) result.reward_pack_id = box->mi_tid;
}

void CountDeeds(Account& account, const Tables& tables, const MatchReport& report, Verdict verdict) {
    if (OwnedChampion* champion = FindChampion(account, report.champion)) ++champion->matches;
    CountDeed(account, tables, Deed::Match);
    CountDeed(account, tables, Deed::Win, verdict == kVictory ? 1 : 0);
    CountDeed(account, tables, Deed::Summon, report.minionsSummoned);
    CountDeed(account, tables, Deed::Skill, report.skillsUsed);
}

}  // namespace

void RecordMatch(Account& account, Backend& backend, const MatchReport& report) {
    // The draw is tested first, since its value stands for no seat. Otherwise the winner is a seat
    // number, and the same value gives one player a victory and the other a defeat.
    const Verdict verdict = report.winner == rules::Outcome::kDraw ? kDraw
                            : report.winner == report.seat         ? kVictory
                                                                   : kDefeat;
    const bool ranked = report.type == RoomType::Rank;
    GameResultAck result{.win_guid = report.winner, .win_result = verdict};
    // Comes before the check for an early defeat, so giving up a ranked match on turn 2 still
    // costs the rank step and the streak.
    if (ranked) MoveOnLadder(result, account, backend, verdict);

    // Friends could hand each other wins, so their matches are only for fun.
    if (report.type != RoomType::Friend) {
        // A defeat on turn 3 earns nothing and one on turn 4 does; a victory or a draw earns at
        // any length.
        result.turn_exp_limit_apply = verdict == kDefeat && report.turns < kFewestTurns;
        if (!result.turn_exp_limit_apply) {
            const int experience = (ranked ? kRankExperience : kTrainingExperience)[verdict];
            result.account_reward_gem = GrantExperience(account, backend, experience);
            if (ranked) GivePrizes(result, account, backend, verdict);
        }
        // Deeds count even for a defeat too early to earn experience.
        CountDeeds(account, backend.tables, report, verdict);
    }

    result.challenger_score = account.challengerScore;
    result.ranking = account.challengerPlace;
    result.account_lv = Level(account, backend.tables);
    result.account_exp = account.exp;
    account.lastMatch = FinishedMatch{report.roomId, result};
}
