// The lobby's reward boxes: the free box that fills up over time, and the victory slots. Time spans are seconds.
#pragma once

#include "account/item_inventory.h"
#include "platform/core/date_time.h"

struct uBoxRewardTemplate;

class uRewardBoxInfo : public ItemClass {
public:
    static constexpr int kNoBox = -1;

    uRewardBoxInfo(int aBoxTID, const uBoxRewardTemplate* aTemplate) : ItemClass(aBoxTID), BoxTemplate(aTemplate) {}

    int BoxTID() const { return ID; }

    const uBoxRewardTemplate* BoxTemplate;  ///< May be null.
};

class uVictoryRewardBoxInfo : public uRewardBoxInfo {
public:
    enum class RewardState { Empty, Lock, Opening, UnLock };

    /// The slots are numbered from 1.
    static constexpr int kSlotCount = 4;

    explicit uVictoryRewardBoxInfo(int aSlotIndex) : uRewardBoxInfo(kNoBox, nullptr), SlotIndex(aSlotIndex) {}

    void Init(int aBoxTID, int aRemainSeconds, const uBoxRewardTemplate* aTemplate);
    /// A negative time locks the box, with no timer running.
    void SetEndTime(float aRemainSeconds);
    void Clear() { Init(kNoBox, -1, nullptr); }

    RewardState State() const;
    /// Negative once the time has passed.
    double RemainTime() const;

    int SlotIndex;
    DateTime EndTime;
};

/// Without a row, or with no open time, it holds no box and schedules no notice.
class uFreeRewardBoxInfo : public uRewardBoxInfo {
public:
    static constexpr int kFullNoticeID = 99999;

    /// Schedules no notice: a reply may list several, and only the last one's counts, so its reader asks once.
    uFreeRewardBoxInfo(int aBoxTID, float aOverSeconds, int aMaxBoxCnt, const uBoxRewardTemplate* aTemplate);

    /// Says how long the box has been filling, and moves the notice that it is full.
    void SetOverTime(float aOverSeconds);
    /// Replaces the notice for `EndTime`.
    void ScheduleFullNotice() const;

    int GetBoxCount() const;
    /// Until the next box; not above 0 once it is full.
    double GetRemainTime() const;
    float GetReaminTime() const { return static_cast<float>(GetRemainTime()); }
    /// Spent on the box in progress.
    double GetOverTime() const { return OpenTime() - GetRemainTime(); }

    DateTime StartTime;
    DateTime EndTime;  ///< When it is full.
    int MaxBoxCnt;

private:
    void SetTimes(float aOverSeconds);
    double OpenTime() const;
};
