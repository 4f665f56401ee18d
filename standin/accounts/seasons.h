// The ranked seasons: the challengers' standings, and what happens when a month ends.
#pragma once

#include <vector>

struct Account;
class Backend;
struct RankingInfo;

/// The rank point from which a player has a score and a place.
constexpr int kChallengerRank = 91;

RankingInfo StandingOf(const Account& account);
/// This season's challengers, best first, among rivals that are made up. It brings every account's place up to date.
std::vector<RankingInfo> RankChallengers(Backend& backend);
/// The same as the last season ended.
std::vector<RankingInfo> LastSeasonRanking(Backend& backend);

/// The first account to come in a new month ends the season for all: whoever has climbed gets a result, a mail, and a
/// third of their stars to start from.
void StartSeasonIfNew(Account& account, Backend& backend);
