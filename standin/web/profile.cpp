// The player's record and reminders.
#include "net/records/account_records.h"
#include "standin/accounts/holdings.h"
#include "standin/accounts/seasons.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

enum PushCondition { kAlways = 1, kAttendance = 2, kGpCardPack = 3 };
constexpr int kReminderDays = 3;

ProfileAck Profile(const ProfileReq&, Account& account, Backend& backend) {
    const RankingInfo standing = StandingOf(account);
    return {.seasonLeftSec = backend.clock.SecondsLeftThisMonth(),
            .winCnt = account.wins,
            .champ = standing.champType,
            .curRankPoint = account.rankPoint,
            .bestRankPoint = standing.bestRank};
}

PushInfo Reminder(PushCondition condition, const char* time, const std::string& key) {
    return {.tid = condition,
            .push_cond_type = condition,
            .push_send_time = time,
            .push_duration_day = kReminderDays,
            .title_gsKey = key + "_title",
            .content_gsKey = key + "_msg"};
}

PushListAck PushList(const PushListReq&, Account&, Backend&) {
    return {.list =
                std::vector{Reminder(kAlways, "10:00", "push_daily"), Reminder(kAttendance, "03:00", "push_attendance"),
                            Reminder(kGpCardPack, "07:30", "push_gppack")}};
}

const WebRoute kRoutes[] = {Profile, PushList};

}  // namespace
