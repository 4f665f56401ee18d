#include "standin/web/events.h"

#include <map>

#include "data/tables/progression_tables.h"
#include "frame/constants.h"
#include "standin/accounts/holdings.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

using Steps = std::vector<const uAchieveEventTemplate*>;

std::map<int, Steps> StepsByGroup(const Tables& tables) {
    std::map<int, Steps> groups;
    for (const auto& row : tables.All<uAchieveEventTemplate>()) groups[row.mi_ach_group_id].push_back(&row);
    return groups;
}

/// -1 once the step's reward was taken.
int Progress(const uAchieveEventTemplate& step, const Account& account, const Tables& tables) {
    if (Holds(account.claimedEventSteps, step.mi_tid)) return -1;
    switch (step.mi_ach_type) {
        case E_EVENT_TYPE::e_PLAY_GAME: return account.matches;
        case E_EVENT_TYPE::e_LEVEL: return Level(account, tables);
        case E_EVENT_TYPE::e_FREE_CARD_OPEN: return account.freeBoxesOpened;
        case E_EVENT_TYPE::e_ATTENDANCE: return account.daysSeen;
        default: return 0;
    }
}

bool IsAttendance(const Steps& steps) {
    return steps.front()->mi_ach_type == E_EVENT_TYPE::e_ATTENDANCE;
}

/// Such an event has a page of its own, and no steps to count.
bool IsListedByName(const Steps& steps) {
    return steps.front()->mi_ach_type == E_EVENT_TYPE::e_DUMMY_EVENT;
}

AchieveStepEvent Attendance(const Steps& steps, int order, const Account& account, Backend& backend) {
    const auto next =
        std::ranges::find_if(steps, [&](auto* day) { return !Holds(account.claimedEventSteps, day->mi_tid); });
    const uAchieveEventTemplate& day = next == steps.end() ? *steps.back() : **next;
    return {.tid = day.mi_tid,
            .cnt = Progress(day, account, backend.tables),
            .totalLeftSec = backend.clock.SecondsLeftThisMonth(),
            .dayLeftSec = backend.clock.SecondsLeftToday(),
            .orderIdx = order};
}

AchieveEvent MultiStepEvent(const Steps& steps, int order, const Account& account, Backend& backend) {
    std::vector<Achieve> progress;
    for (const auto* step : steps) progress.push_back({step->mi_tid, Progress(*step, account, backend.tables)});
    return {.achName = steps.front()->ms_ach_name,
            .achList = progress,
            .totalLeftSec = backend.clock.SecondsLeftThisMonth(),
            .orderIdx = order};
}

AchieveListEventAck ListEvents(const AchieveListEventReq&, Account& account, Backend& backend) {
    return RunningEvents(account, backend);
}

// TODO(#17): the rewards of event steps.
const WebRoute kRoutes[] = {ListEvents};

}  // namespace

AchieveListEventAck RunningEvents(const Account& account, Backend& backend) {
    AchieveListEventAck ack;
    auto& attendance = ack.achStepEventList.emplace();
    auto& multiStep = ack.achMultiEventList.emplace();
    auto& others = ack.etcEventList.emplace();

    int order = 0;
    for (const auto& [group, steps] : StepsByGroup(backend.tables)) {
        if (IsListedByName(steps)) {
            others.push_back({steps.front()->ms_ach_name, backend.clock.SecondsLeftThisMonth()});
        } else if (IsAttendance(steps)) {
            attendance.push_back(Attendance(steps, ++order, account, backend));
        } else {
            multiStep.push_back(MultiStepEvent(steps, ++order, account, backend));
        }
    }
    return ack;
}

void TellEvents(LobbyInfoAck& ack, Account& account, Backend& backend) {
    auto& running = ack.event_list.emplace();
    auto& unseen = ack.new_event_list.emplace();
    auto& others = ack.etc_event_list.emplace();
    ack.etc_event_new_list.emplace();

    for (const auto& [group, steps] : StepsByGroup(backend.tables)) {
        if (IsListedByName(steps)) {
            others.push_back(steps.front()->ms_ach_name);
            continue;
        }
        running.push_back(group);
        if (!Holds(account.seenEventGroups, group)) unseen.push_back(group);
        int& rewardsWaiting = IsAttendance(steps) ? ack.badge->dailyLoginEvent : ack.badge->achEvent;
        for (const auto* step : steps) rewardsWaiting += Progress(*step, account, backend.tables) >= step->mi_ach_cnt;
    }
    account.seenEventGroups = running;
}
