/*
 * Mails the boxes of bought daily-prize programs and keeps, for each program, a string of marks as
 * long as the last program day dealt with. Starting a program delivers its first day through the
 * same path as later visits, then grants the specially flagged boxes directly instead of by mail.
 */
#include "standin/accounts/daily_prizes.h"

#include <algorithm>

#include "data/tables/shop_tables.h"
#include "frame/constants.h"
#include "standin/accounts/account.h"
#include "standin/accounts/mailbox.h"
#include "standin/accounts/rewards.h"
#include "standin/backend.h"

namespace {

constexpr char kReceived = '1', kMissed = '0';

void Deliver(PrizeProgram& program, Account& account, Backend& backend) {
    // Counts from 1. Bought on day 100 and next visited on day 103, this is 4, and the marks "1"
    // grow to "100" and then "1001".
    const auto day = static_cast<int>(backend.clock.Today() - program.firstDay + 1);
    // A repeated call on the same day stops here, so no prize is mailed twice.
    if (day <= std::ssize(program.days)) return;
    program.days.resize(day - 1, kMissed);
    program.days += kReceived;

    for (const uDailyPrizeTemplate& row : backend.tables.All<uDailyPrizeTemplate>()) {
        if (row.mi_mart_tid != program.martTid || row.mi_dailyprize_day != day || row.mb_dailyprize_sp) continue;
        SendBoxByMail(account, backend, row.mi_box_tid, E_MAIL_SENDER_TYPE::e_DAILY_PRIZE,
                      std::to_string(program.martTid));
        ++account.unseenPrizes;
    }
}

}  // namespace

std::vector<ProductContent> StartDailyPrizes(Account& account, Backend& backend, int martTid) {
    // Buying again discards the running program with its remaining days, which keeps one program
    // per product.
    std::erase_if(account.prizePrograms, [&](auto& program) { return program.martTid == martTid; });
    account.prizePrograms.push_back({.martTid = martTid, .firstDay = backend.clock.Today()});
    DeliverDailyPrizes(account, backend);

    Rewards atOnce(account, backend);
    for (const uDailyPrizeTemplate& row : backend.tables.All<uDailyPrizeTemplate>()) {
        if (row.mi_mart_tid == martTid && row.mb_dailyprize_sp) atOnce.Box(row.mi_box_tid);
    }
    return atOnce.Granted();
}

void DeliverDailyPrizes(Account& account, Backend& backend) {
    std::erase_if(account.prizePrograms, [&](auto& program) { return SecondsLeft(program, backend) == 0; });
    for (PrizeProgram& program : account.prizePrograms) Deliver(program, account, backend);
}

int SecondsLeft(const PrizeProgram& program, Backend& backend) {
    int lastDay = 0;
    for (const uDailyPrizeTemplate& row : backend.tables.All<uDailyPrizeTemplate>()) {
        if (row.mi_mart_tid == program.martTid) lastDay = std::max(lastDay, row.mi_dailyprize_day);
    }
    // Seven days from day 100 cover 100 to 106, so the end is the start of day 107.
    return backend.clock.SecondsUntil(ServerClock::StartOf(program.firstDay + lastDay));
}
