// The challengers of this season and of the last.
#include "standin/accounts/account.h"
#include "standin/accounts/seasons.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

RankingListAck ListRanking(const RankingListReq& request, Account& account, Backend& backend) {
    std::vector<RankingInfo> ranking = request.prevList ? LastSeasonRanking(backend) : RankChallengers(backend);
    // Both ends are included: from 1 to 3 keeps three places, if no two lines share one.
    std::erase_if(ranking,
                  [&](auto& line) { return line.ranking < request.startIdx || line.ranking > request.endIdx; });
    // The player's own line is told even when it lies outside the asked range. `prevStatus` is the
    // month of the season before the current one, whichever list was asked for.
    return {.seasonLeftSec = backend.clock.SecondsLeftThisMonth(),
            .rankingList = ranking,
            .myRanking = request.prevList ? account.lastSeason : StandingOf(account),
            .prevStatus = ServerClock::MonthOf(backend.clock.Season() - 1)};
}

const WebRoute kRoutes[] = {{ListRanking, kReads}};

}  // namespace
