/*
 * Turns the server's list of reminders into notifications scheduled on the device.
 * CoNotificationList clears the schedule, requests the list and waits for bNotificationList, which
 * Ack_Notification_List sets after storing the list and planning its entries. The stored list
 * later lets RefreshNotificaition replan a single reminder, and both ways go through PlanReminder
 * and share the ids from GetNotificationID. RegisterNotificaition schedules a one-off notice
 * outside the list.
 */
#include "account/badge_types.h"
#include "account/pending_request.h"
#include "account/player_manager.h"
#include "account/records/reward_box_info.h"
#include "data/json_parser.h"
#include "data/static_table.h"
#include "frame/constants_system.h"
#include "frame/strings/local_text.h"
#include "net/web/web_manager.h"
#include "platform/app/device.h"
#include "platform/services/notifications.h"

namespace {

// Has to stay within kIDsPerReminder, or the ids of one reminder would run into those of the next.
constexpr int kMostDays = 5;
constexpr int kIDsPerReminder = 100;
constexpr int kHoursPerDay = 24;
constexpr Color kIconColor = Color::FromBytes(28, 223, 255);

/// Reads exactly "hh:mm" on a 12-hour clock without AM or PM, as seconds of the morning.
std::optional<int> ParseSendTime(std::string_view astrTime) {
    if (astrTime.size() != 5 || astrTime[2] != ':') return std::nullopt;
    const auto twoDigits = [&](size_t at) {
        const std::string_view digits = astrTime.substr(at, 2);
        // The check for digits comes first so that signs and spaces, as in "-1", are refused
        // whatever ParseInt makes of them.
        return digits.find_first_not_of("0123456789") == digits.npos ? ParseInt(digits) : std::nullopt;
    };
    const auto hour = twoDigits(0), minute = twoDigits(3);
    if (!hour || !minute || *hour > 12 || *minute > 59) return std::nullopt;
    // The remainder turns hour 12 into 0: "12:30" gives 30 minutes, or 1800 seconds, and "09:05"
    // gives 32700.
    return *hour % 12 * DateTime::kSecondsPerHour + *minute * DateTime::kSecondsPerMinute;
}

PlannedNotification Plan(int aiID, const std::string& astrTitle, const std::string& astrMessage, double adDelay) {
    return {{.id = aiID, .title = astrTitle, .message = astrMessage, .smallIconColor = kIconColor, .silent = true},
            adDelay};
}

/// Adds one list entry's notifications.
void PlanReminder(const PushInfo& aInfo, bool abAddDay, std::vector<PlannedNotification>& aPlanned) {
    // An entry whose time is missing or malformed is skipped without affecting the others.
    const auto secondOfDay = ParseSendTime(OrEmpty(aInfo.push_send_time));
    if (!secondOfDay) return;
    const DateTime now = Clock::LocalNow();
    // The send time is taken as UTC on today's local date and then converted: at UTC+9, "09:00"
    // becomes 18:00 local time.
    const DateTime first = Clock::ToLocal(now.Date().AddSeconds(*secondOfDay));
    Debug::Log("FirstNotiTime  : " + first.ToString());
    // One test on the first time drops the entry for all its days, since the later ones follow at
    // steps of 24 hours.
    if (sMGRPlayer::IsIgnoreTime(first)) return;

    double delay = first.AddDays(abAddDay ? 1 : 0) - now;
    // West of UTC the first time can lie in yesterday, so one more day may not be enough.
    while (delay <= 0) delay += DateTime::kSecondsPerDay;
    delay += 1;

    const std::string title = LocalText(OrEmpty(aInfo.title_gsKey));
    const std::string message = LocalText(OrEmpty(aInfo.content_gsKey));
    // Plans at most five days, and none when the duration is zero or negative.
    for (int day = 0; day < std::min(aInfo.push_duration_day, kMostDays); ++day) {
        const int id = sMGRPlayer::GetNotificationID(aInfo.tid, day);
        Debug::LogFormat("Set Noti >>>> ID : {0} Time : {1}", id, now.AddSeconds(delay).ToString());
        aPlanned.push_back(Plan(id, title, message, delay));
        delay += DateTime::kSecondsPerDay;
    }
}

}  // namespace

RoutineOf<bool> sMGRPlayer::CoNotificationList(Action aCallBack) {
    // Comes before the request, so reminders that are no longer in the new list do not linger.
    NotificationService::Get().CancelAll();
    // That also took the notice of the free box, which the push list does not bring back.
    if (const auto freeBox = PlayerItemInventory.Last<uFreeRewardBoxInfo>()) freeBox->ScheduleFullNotice();

    PendingRequest request(*this);
    request.ShowIndicator();
    if (!co_await request.AwaitFlag(sMGR_Web::Instance()->request_PUSH_LIST(), bNotificationList)) co_return false;
    request.HideIndicator();
    aCallBack();
    co_return true;
}

void sMGRPlayer::Ack_Notification_List(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<PushListAck>(astrJson);
    Debug::Log(astrJson);
    if (ack) {
        notiList = ack->list;
        // However long the list, the schedule changes once.
        std::vector<PlannedNotification> planned;
        // A reminder whose condition does not hold at present is not dropped; its first time is
        // moved on by a day.
        for (const PushInfo& reminder : OrEmpty(notiList))
            PlanReminder(reminder, !CheckPushCondition(NotificationType{reminder.push_cond_type}), planned);
        NotificationService::Get().Schedule(planned);
    }
    // Set even when the answer could not be read, because CoNotificationList is waiting for this
    // flag.
    bNotificationList = true;
}

bool sMGRPlayer::CheckPushCondition(NotificationType aType) const {
    switch (aType) {
        case NotificationType::NONE:
        case NotificationType::REWARD: return true;
        case NotificationType::ATTENDANCE: return GetBadgeCount(BADGE_TYPE::ATTENDANCE_REWARD) > 0;
        case NotificationType::GPCARDPACK: return EnableGPCardpack();
        case NotificationType::DAILY_PRIZE_REWARD: return GetBadgeCount(BADGE_TYPE::DAILY_PRIZE) > 0;
    }
    // Reached for a number from the server that matches none of the enumerators.
    return false;
}

int sMGRPlayer::GetNotificationID(int aiTID, int aiDay) {
    // Reminder 7 gets the ids 700 to 704 for its days 0 to 4, so a day can be cancelled later
    // without storing its id.
    return aiTID * kIDsPerReminder + aiDay;
}

void sMGRPlayer::UpdatePushNotification(const PushInfo& aInfo, bool abAddDay) {
    std::vector<PlannedNotification> planned;
    PlanReminder(aInfo, abAddDay, planned);
    NotificationService::Get().Schedule(planned);
}

bool sMGRPlayer::IsIgnoreTime(DateTime aTime) {
    // The quiet hours apply only when the device language is Korean.
    if (Device::Language() != "ko") return false;
    const int begin = GameValue(E_GAMEVALUE_KEY::E_IGNORE_PUSH_START_TIME);
    const int end = GameValue(E_GAMEVALUE_KEY::E_IGNORE_PUSH_END_TIME);
    // Either bound outside 0 to 23 turns the quiet hours off.
    if (std::min(begin, end) < 0 || std::max(begin, end) >= kHoursPerDay) return false;
    const int hour = aTime.Hour();
    // The end hour itself is not quiet. From 21 to 8 the range wraps past midnight, so 23 and 3
    // are quiet and 8 is not; from 1 to 5 it covers 1 to 4. Equal bounds give an empty range.
    return end < begin ? hour >= begin || hour < end : hour >= begin && hour < end;
}

void sMGRPlayer::RefreshNotificaition(NotificationType aType) {
    const auto& reminders = OrEmpty(notiList);
    // Finds the first reminder of this type; others with the same type keep their schedule.
    const auto reminder = std::ranges::find(reminders, ToInt(aType), &PushInfo::push_cond_type);
    if (reminder == reminders.end()) return;
    // Cancels all five possible days, whatever the reminder's duration, before planning it again
    // from a day later.
    for (int day = 0; day < kMostDays; ++day) NotificationService::Get().Cancel(GetNotificationID(reminder->tid, day));
    Debug::Log("RefreshNotificaition!!!!!!!!!!!");
    UpdatePushNotification(*reminder, true);
}

void sMGRPlayer::RegisterNotificaition(int aiID, const std::string& astrTitle, const std::string& astrMessage,
                                       DateTime aSendTime) {
    const DateTime now = Clock::LocalNow();
    const double delay = aSendTime - now;
    // A time that is past, is right now or falls in the quiet hours is dropped, not postponed.
    if (IsIgnoreTime(aSendTime) || delay <= 0) return;
    Debug::LogFormat("RegisterNotificaition!!!!!!!!!!! Set NotiTime  : {0} + {1} s", now.ToString(), delay);
    const PlannedNotification planned[] = {Plan(aiID, astrTitle, astrMessage, delay)};
    NotificationService::Get().Schedule(planned);
}
