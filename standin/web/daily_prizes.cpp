// The daily-prize programs that a player has bought.
#include "standin/accounts/daily_prizes.h"

#include "net/records/reward_records.h"
#include "standin/accounts/account.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

DailyPrizeListAck ListPrograms(const DailyPrizeListReq&, Account& account, Backend& backend) {
    DailyPrizeListAck ack;
    // Created even if the account has no programs, so that the reply holds an empty list and not a
    // missing one.
    auto& programs = ack.list.emplace();
    for (const PrizeProgram& program : account.prizePrograms)
        programs.push_back({program.martTid, program.days, SecondsLeft(program, backend)});
    // Asking for the list counts as having seen the prizes.
    account.unseenPrizes = 0;
    return ack;
}

/// A program cannot be bought again while it runs.
DailyPrizeMartSoldoutListAck ListSoldOut(const DailyPrizeMartSoldoutListReq&, Account& account, Backend&) {
    // Takes each program in the account as running, without looking at the time it has left.
    std::vector<int> products;
    for (const PrizeProgram& program : account.prizePrograms) products.push_back(program.martTid);
    return {.list = products};
}

const WebRoute kRoutes[] = {{ListPrograms, kReads}, {ListSoldOut, kReads}};

}  // namespace
