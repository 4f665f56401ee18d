/*
 * Ranks a season's challengers among made-up rivals and closes the season for the accounts when a
 * new one begins. StartSeasonIfNew first ranks the old season, which writes the places to the
 * accounts; EndSeason then picks a reward by place, records the result and cuts the rank points.
 * The rivals' scores follow from the season number alone, so a past ranking can be rebuilt from
 * them and the standings kept in the accounts.
 */
#include "standin/accounts/seasons.h"

#include <fmt/format.h>

#include "data/tables/tables.h"
#include "frame/constants.h"
#include "standin/accounts/account.h"
#include "standin/accounts/mailbox.h"
#include "standin/backend.h"

namespace {

constexpr int kStarsForOneKept = 3;
constexpr const char* kRivals[] = {"Maribel",  "Thornwick", "OldKestrel", "Isaude",  "DiceMonger",
                                   "Corvane",  "Pellam",    "NightOwl",   "Yarrow",  "Hesper",
                                   "LuckySix", "Oriel",     "Bramwell",   "Sunniva", "Tamsin",
                                   "Garrick",  "Mossback",  "Quillon",    "Elowen",  "Fenwick"};
constexpr int kRivalCount = std::size(kRivals);
constexpr int kRivalScoreGap = 30, kRivalWinsGap = 7, kRivalChampions = 4;

struct Entry {
    RankingInfo info;
    Account* account = nullptr;  ///< Null for a rival.
};

/// They finish in another order each season.
std::vector<Entry> Rivals(int season) {
    std::vector<Entry> rivals;
    for (int i = 0; i < kRivalCount; ++i) {
        // As 7 shares no factor with the 20 rivals, each gets a different form from 1 to 20 and no
        // two of them tie. In season 1 the first has (0 + 3) % 20 + 1 = 4, for a score of 120 and
        // 91 + 28 = 119 wins; the second has 11, for 330.
        const int form = (i * 7 + season * 3) % kRivalCount + 1;
        rivals.push_back({{.nick = kRivals[i],
                           .win = kChallengerRank + form * kRivalWinsGap,
                           .curRank = kChallengerRank,
                           .bestRank = kChallengerRank,
                           .challScore = form * kRivalScoreGap,
                           .champType = i % kRivalChampions + 1}});
    }
    return rivals;
}

std::vector<RankingInfo> GivePlaces(std::vector<Entry> entries) {
    // Stable, so equal scores keep their order of entry: a player who ties with a rival is placed
    // below, as the rivals are entered first.
    std::ranges::stable_sort(entries, std::greater(), [](const Entry& entry) { return entry.info.challScore; });
    std::vector<RankingInfo> ranking;
    for (Entry& entry : entries) {
        entry.info.ranking = static_cast<int>(ranking.size()) + 1;
        if (entry.account) entry.account->challengerPlace = entry.info.ranking;
        ranking.push_back(entry.info);
    }
    return ranking;
}

std::vector<RankingInfo> RankSeason(Backend& backend, int season) {
    std::vector<Entry> entries = Rivals(season);
    for (Account* account : backend.accounts.RankedFrom(kChallengerRank)) {
        entries.push_back({StandingOf(*account), account});
    }
    return GivePlaces(std::move(entries));
}

const uSeasonRewardTemplate* EarnedReward(const Account& account, const Tables& tables) {
    const auto* season = tables.Find<uSeasonTemplate>(ServerClock::MonthOf(account.season));
    const auto* rank = tables.Find<uRankTemplate>(account.rankPoint);
    if (!season || !rank) return nullptr;
    // Below the challenger rank the place does not count. From there on it must not exceed the
    // row's limit: place 5 fails a limit of 1 and passes one of 10. The place has to be up to date
    // by now, since one still at 0 would pass both.
    return tables.First<uSeasonRewardTemplate>([&](auto& row) {
        return row.mi_season_group_id == season->mi_season_reward_group_id &&
               row.mi_season_rank_type == rank->mi_rank_type &&
               (account.rankPoint < kChallengerRank || account.challengerPlace <= row.mi_season_ranking_max);
    });
}

void EndSeason(Account& account, Backend& backend) {
    const int seasonTid = ServerClock::MonthOf(account.season);
    // Whole division: 50 points leave 16, and 91 or more leave 30, so points beyond the challenger
    // rank carry nothing over.
    const int kept = std::min(account.rankPoint, kChallengerRank) / kStarsForOneKept;
    const auto* reward = EarnedReward(account, backend.tables);
    if (reward) {
        SendBoxByMail(account, backend, reward->mi_season_mail_itemtid, E_MAIL_SENDER_TYPE::e_SEASON_REWARD,
                      fmt::format("{},{}", seasonTid, reward->mi_tid));
    }
    account.news.seasonResult = {.seasonTid = seasonTid,
                                 .boxTid = reward ? reward->mi_season_mail_itemtid : 0,
                                 .nextSeasonTid = backend.clock.Month(),
                                 .rankPoint = account.rankPoint,
                                 .rewardPoint = kept,
                                 .nextRankPoint = kept,
                                 .prevSeasonRanking = account.challengerPlace,
                                 .prevSeasonChallScore = account.challengerScore};
    // An account that missed a whole season has an older standing, which does not belong in the
    // last season's ranking. StandingOf reads the live score, place and points, so this comes
    // before they are reset.
    if (account.season == backend.clock.Season() - 1) account.lastSeason = StandingOf(account);
    account.bestRankPoint = std::max(account.bestRankPoint, account.rankPoint);
    account.rankPoint = kept;
    account.challengerScore = account.challengerPlace = account.winStreak = 0;
}

}  // namespace

RankingInfo StandingOf(const Account& account) {
    // On equal match counts the first champion is taken; without champions this is the end
    // iterator, which must not be read.
    const auto favourite = std::ranges::max_element(account.champions, {}, &OwnedChampion::matches);
    return {.ranking = account.challengerPlace,
            .nick = account.nick,
            .win = account.wins,
            .curRank = account.rankPoint,
            .bestRank = std::max(account.bestRankPoint, account.rankPoint),
            .challScore = account.challengerScore,
            .champType = favourite == account.champions.end() ? 0 : favourite->tid};
}

std::vector<RankingInfo> RankChallengers(Backend& backend) {
    return RankSeason(backend, backend.clock.Season());
}

std::vector<RankingInfo> LastSeasonRanking(Backend& backend) {
    std::vector<Entry> entries = Rivals(backend.clock.Season() - 1);
    for (const Account* account : backend.accounts.PlacedLastSeason()) entries.push_back({*account->lastSeason});
    return GivePlaces(std::move(entries));
}

void StartSeasonIfNew(Account& account, Backend& backend) {
    const int season = backend.clock.Season();
    if (account.season == 0) account.season = season;
    if (account.season >= season) return;
    // Every place is settled before the loop, as EndSeason clears scores and cuts points account
    // by account, which would drop challengers from the ranking.
    RankSeason(backend, account.season);
    for (Account* each : backend.accounts.All()) {
        if (each->season == 0 || each->season >= season) continue;
        // Cleared even for an account without rank points, which gets no result, so that no
        // standing from an earlier season lingers.
        each->lastSeason.reset();
        if (each->rankPoint > 0) EndSeason(*each, backend);
        each->season = season;
    }
}
