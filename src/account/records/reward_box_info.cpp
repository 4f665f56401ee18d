/*
 * Tracks boxes by clock times instead of counting down, so states, counts and remaining times are
 * worked out from the current time on each call. A victory box stores one end time, with the
 * default date standing for locked. The free box stores when filling began and when it will be
 * full, and both come from SetTimes.
 */
#include "account/records/reward_box_info.h"

#include <cmath>

#include "account/player_manager.h"
#include "data/tables/shop_tables.h"
#include "frame/strings/local_text.h"
#include "platform/app/device.h"
#include "platform/services/notifications.h"

void uVictoryRewardBoxInfo::Init(int aBoxTID, int aRemainSeconds, const uBoxRewardTemplate* aTemplate) {
    ID = aBoxTID;
    BoxTemplate = aTemplate;
    SetEndTime(static_cast<float>(aRemainSeconds));
}

void uVictoryRewardBoxInfo::SetEndTime(float aRemainSeconds) {
    EndTime = aRemainSeconds < 0 ? DateTime() : Clock::LocalNow().AddSeconds(aRemainSeconds);
}

uVictoryRewardBoxInfo::RewardState uVictoryRewardBoxInfo::State() const {
    // Comes first because a cleared slot also has the default end time and would otherwise read as
    // locked.
    if (BoxTID() == kNoBox) return RewardState::Empty;
    // Must precede the time check, where the default date would count as long past and give
    // UnLock.
    if (EndTime == DateTime()) return RewardState::Lock;
    return RemainTime() <= 0 ? RewardState::UnLock : RewardState::Opening;
}

double uVictoryRewardBoxInfo::RemainTime() const {
    return EndTime - Clock::LocalNow();
}

uFreeRewardBoxInfo::uFreeRewardBoxInfo(int aBoxTID, float aOverSeconds, int aMaxBoxCnt,
                                       const uBoxRewardTemplate* aTemplate)
    : uRewardBoxInfo(aBoxTID, aTemplate), MaxBoxCnt(aMaxBoxCnt) {
    SetTimes(aOverSeconds);
}

void uFreeRewardBoxInfo::SetOverTime(float aOverSeconds) {
    SetTimes(aOverSeconds);
    ScheduleFullNotice();
}

void uFreeRewardBoxInfo::SetTimes(float aOverSeconds) {
    // Backdates the start. With an open time of 100, room for 3 boxes and 150 seconds gone, the
    // start lies 150 seconds back and the end 150 ahead: one box is ready and the next is 50 away.
    StartTime = Clock::LocalNow().AddSeconds(-aOverSeconds);
    EndTime = StartTime.AddSeconds(OpenTime() * MaxBoxCnt);
}

void uFreeRewardBoxInfo::ScheduleFullNotice() const {
    // Cancelled before the check, so a box without an open time also loses its old notice.
    NotificationService::Get().Cancel(kFullNoticeID);
    if (OpenTime() <= 0) return;
    sMGRPlayer::RegisterNotificaition(kFullNoticeID, LocalText("notification_freeboxfull_title"),
                                      LocalText("notification_freeboxfull_msg"), EndTime);
}

int uFreeRewardBoxInfo::GetBoxCount() const {
    if (OpenTime() <= 0 || MaxBoxCnt <= 0) return 0;
    const double filled = (Clock::LocalNow() - StartTime) / OpenTime();
    // The cast drops the box in progress: 1.5 gives 1.
    return static_cast<int>(std::clamp<double>(filled, 0, MaxBoxCnt));
}

double uFreeRewardBoxInfo::GetRemainTime() const {
    // The remainder keeps the sign of the time left, so it is not positive once the box is full.
    return OpenTime() > 0 ? std::fmod(EndTime - Clock::LocalNow(), OpenTime()) : 0;
}

double uFreeRewardBoxInfo::OpenTime() const {
    return BoxTemplate ? BoxTemplate->mi_open_time : 0;
}
