/*
 * Follows one current step, named by ID, with a single count for the whole event. Init refreshes
 * the count and both timers but leaves the steps, which AddData collects from rows of the same
 * group. IsReward then looks up the current step among them.
 */
#include "account/records/step_event_info.h"

#include <algorithm>

#include "net/records/event_records.h"
#include "platform/app/device.h"

uStepEventInfo::uStepEventInfo(const uAchieveEventTemplate* aTemplate, const AchieveStepEvent& aEvent)
    : uEventBaseInfo(aTemplate->mi_tid), _mGroupID(aTemplate->mi_ach_group_id) {
    Init(aEvent);
    // Init has just set the server's tid, which the row's own ID replaces here.
    ID = aTemplate->mi_tid;
}

uStepEventInfo::uStepEventInfo(const uAchieveEventTemplate* aTemplate)
    : uEventBaseInfo(aTemplate->mi_tid), Datas{aTemplate} {}

void uStepEventInfo::Init(const AchieveStepEvent& aEvent) {
    ID = aEvent.tid;
    mCurrentCnt = aEvent.cnt;
    SetEndTime(aEvent.totalLeftSec);
    EnableRewardTime = Clock::LocalNow().AddSeconds(aEvent.dayLeftSec);
    SetOrderIndex(aEvent.orderIdx);
}

void uStepEventInfo::AddData(const uAchieveEventTemplate* aTemplate) {
    // Duplicates are found by pointer, so adding the same row twice keeps one entry.
    if (aTemplate->mi_ach_group_id == GroupIndex() && std::ranges::find(Datas, aTemplate) == Datas.end())
        Datas.push_back(aTemplate);
}

const uAchieveEventTemplate* uStepEventInfo::GetData(int aiIndex) const {
    return aiIndex >= 0 && aiIndex < DataCnt() ? Datas[aiIndex] : nullptr;
}

bool uStepEventInfo::IsReward() const {
    // Other steps' targets do not matter: with a current target of 3, a count of 3 is ready and 2
    // is not. The wait in EnableRewardTime is not considered here.
    return mCurrentCnt > 0 && std::ranges::any_of(Datas, [&](const uAchieveEventTemplate* step) {
               return step->mi_tid == ID && mCurrentCnt >= step->mi_ach_cnt;
           });
}

double uStepEventInfo::EnableReward_RemainTime() const {
    return EnableRewardTime - Clock::LocalNow();
}
