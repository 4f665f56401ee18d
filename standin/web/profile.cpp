// The player's record, nickname and reminders.
#include "data/tables/tables.h"
#include "net/records/account_records.h"
#include "net/records/nick_name_rule.h"
#include "platform/core/text.h"
#include "standin/accounts/holdings.h"
#include "standin/accounts/seasons.h"
#include "standin/backend.h"
#include "standin/web/nick_names.h"
#include "standin/web/web_api.h"

namespace {

enum PushCondition { kAlways = 1, kAttendance = 2, kGpCardPack = 3 };
constexpr int kReminderDays = 3;
constexpr int kNickChanges = 1;
/// The game value that lists the languages that the game offers, one bit for each.
constexpr const char* kOfferedLanguages = "trans_language_display";

/// A player who has not played has no most played champion.
ProfileAck Profile(const ProfileReq&, Account& account, Backend& backend) {
    const RankingInfo standing = StandingOf(account);
    const bool played = std::ranges::any_of(account.champions, [](const OwnedChampion& c) { return c.matches > 0; });
    return {.seasonLeftSec = backend.clock.SecondsLeftThisMonth(),
            .winCnt = account.wins,
            .champ = played ? standing.champType : 0,
            .curRankPoint = account.rankPoint,
            .bestRankPoint = standing.bestRank};
}

template <class BanTable>
bool IsBannedBy(const Tables& tables, const std::string& nick) {
    return tables.First<BanTable>([&](const BanTable& row) { return Contains(nick, row.ms_ban_name); }) != nullptr;
}

/// The game checks the characters for the language that it shows, and refuses a guest. This takes a name that the
/// game would take in any language that it offers, by the same rule, and the length of its name field.
NickChangeAck ChangeNick(const NickChangeReq& request, Account& account, Backend& backend) {
    const std::string nick = OrEmpty(request.nick);
    Require(!nick.empty(), ReturnCode::BadRequest, "no nickname");
    Require(MayBeNickName(nick, OfferedLanguages(backend.tables)), ReturnCode::NameRefused,
            "not a name that the game takes");
    Require(account.nickChanges < kNickChanges, ReturnCode::LimitReached, "the nickname was changed before");
    const Tables& tables = backend.tables;
    Require(!HoldsBannedWord(tables, nick), ReturnCode::NameRefused, "a banned word");
    Require(!backend.accounts.IsNickTaken(nick, account), ReturnCode::NameTaken, "another player's nickname");
    account.nick = nick;
    ++account.nickChanges;
    return {.nick = nick};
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

const WebRoute kRoutes[] = {{Profile, kReads}, {ChangeNick, kSpends}, {PushList, kReads}};

}  // namespace

bool HoldsBannedWord(const Tables& tables, const std::string& nick) {
    return IsBannedBy<uBanName0Template>(tables, nick) || IsBannedBy<uBanName1Template>(tables, nick) ||
           IsBannedBy<uBanName2Template>(tables, nick);
}

uint32_t OfferedLanguages(const Tables& tables) {
    return static_cast<uint32_t>(tables.Number(kOfferedLanguages));
}
