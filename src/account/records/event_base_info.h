// What the events, the daily-prize programs and the level-up chart have in common.
#pragma once

#include <string>

#include "account/item_inventory.h"
#include "platform/core/date_time.h"

class uEventBaseInfo : public ItemClass {
public:
    explicit uEventBaseInfo(int aiTID) : ItemClass(aiTID) {}

    virtual int GroupIndex() const { return 0; }
    virtual std::string NameKey() const { return {}; }
    virtual std::string DescKey() const { return {}; }
    virtual std::string InfoKey() const { return {}; }
    /// An `E_EVENT_TYPE`.
    virtual int Type() const { return 0; }
    virtual int DataCnt() const { return 0; }
    /// Whether a reward is ready to be taken.
    virtual bool IsReward() const { return false; }

    /// The step that was rewarded last, or -1.
    int RewardTID() const { return mRewardTID; }
    void SetRewardTID(int aiTID) { mRewardTID = aiTID; }
    /// Its place in the menu.
    int OrderIndex() const { return mOrderIndex; }
    void SetOrderIndex(int aiOrder) { mOrderIndex = aiOrder; }

    /// In seconds; negative once the event is over.
    double Event_RemainTime() const;
    /// From now.
    void SetEndTime(double adSeconds);

    DateTime Event_EndTime;

private:
    int mRewardTID = -1;
    int mOrderIndex = 0;
};
