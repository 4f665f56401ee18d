/*
 * Holds an event's steps and derives each step's state from its own count. Init takes the name,
 * time and menu place from the server's event and drops the old steps, so AddData must fill the
 * list again afterwards. Until then the list is empty and IsReward is false.
 */
#include "account/records/multi_event_info.h"

#include <algorithm>

#include "net/records/event_records.h"

uMultiEventInfo::uAchieveEventData::States uMultiEventInfo::uAchieveEventData::State() const {
    if (CurrentCnt < 0) return States::CLOSE;
    // With a target of 5, a count of 4 is PROGRESS and 5 is COMPLETE. A target of 0 is complete at
    // once.
    return CurrentCnt < CurEventTemplate->mi_ach_cnt ? States::PROGRESS : States::COMPLETE;
}

uMultiEventInfo::uMultiEventInfo(const AchieveEvent& aEvent) : uEventBaseInfo(0) {
    Init(aEvent);
}

uMultiEventInfo::uMultiEventInfo(const uAchieveEventTemplate* aTemplate) : uEventBaseInfo(0) {
    _Init(aTemplate->mi_tid, aTemplate->ms_ach_name, -1, 0);
}

void uMultiEventInfo::Init(const AchieveEvent& aEvent) {
    const auto& steps = OrEmpty(aEvent.achList);
    // The first step's tid becomes the event's ID; an empty list keeps the ID it had, which is 0
    // on construction.
    _Init(steps.empty() ? ID : steps.front().tid, OrEmpty(aEvent.achName), aEvent.totalLeftSec, aEvent.orderIdx);
}

void uMultiEventInfo::_Init(int aiTID, std::string astrName, int aiRemainSeconds, int aiOrder) {
    ID = aiTID;
    _mNameKey = std::move(astrName);
    SetEndTime(aiRemainSeconds);
    SetOrderIndex(aiOrder);
    Datas.clear();
}

void uMultiEventInfo::AddData(const uAchieveEventTemplate* aPrevTemplate, const uAchieveEventTemplate* aCurTemplate,
                              int aiCount) {
    Datas.push_back(std::make_shared<uAchieveEventData>(aPrevTemplate, aCurTemplate, aiCount));
}

std::shared_ptr<uMultiEventInfo::uAchieveEventData> uMultiEventInfo::GetData(int aiIndex) const {
    return aiIndex >= 0 && aiIndex < DataCnt() ? Datas[aiIndex] : nullptr;
}

bool uMultiEventInfo::IsReward() const {
    return std::ranges::find(Datas, uAchieveEventData::States::COMPLETE, &uAchieveEventData::State) != Datas.end();
}
