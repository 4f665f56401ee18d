/*
 * Groups the event rows into events, tells how far a player has come in each, and mails the
 * rewards of claimed steps. The first row of a group decides its kind: listed by name only,
 * claimed step by step in order, or shown with all its steps at once. Claim checks a step and
 * marks it in the account, after which the reward handlers build their reply from the changed
 * account. The full list and the lobby's summary walk the same groups, and the lobby also records
 * which of them the player has seen.
 */
#include "standin/web/events.h"

#include <map>

#include "data/tables/progression_tables.h"
#include "frame/constants.h"
#include "standin/accounts/holdings.h"
#include "standin/accounts/mailbox.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

using Steps = std::vector<const uAchieveEventTemplate*>;

// A group exists only once a row is added to it, so its steps are never empty and front and back
// may be used freely. The pointers lead into the tables, and the map yields the groups in
// ascending order.
std::map<int, Steps> StepsByGroup(const Tables& tables) {
    std::map<int, Steps> groups;
    for (const auto& row : tables.All<uAchieveEventTemplate>()) groups[row.mi_ach_group_id].push_back(&row);
    return groups;
}

/// -1 once the step's reward was taken.
int Progress(const uAchieveEventTemplate& step, const Account& account, const Tables& tables) {
    // Tested before the counters, so a claimed step can no longer look reached. The counters below
    // are not capped at the step's target.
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
    // Looks at the first step alone, so the rows of one group must share a type.
    return steps.front()->mi_ach_type == E_EVENT_TYPE::e_ATTENDANCE;
}

/// The steps of such an event are claimed in order.
bool IsStepEvent(const Steps& steps) {
    return IsAttendance(steps) || steps.front()->mi_ach_type == E_EVENT_TYPE::e_FREE_CARD_OPEN;
}

/// Such an event has a page of its own, and no steps to count.
bool IsListedByName(const Steps& steps) {
    return steps.front()->mi_ach_type == E_EVENT_TYPE::e_DUMMY_EVENT;
}

/// The first that was not claimed, or else the last.
const uAchieveEventTemplate& CurrentStep(const Steps& steps, const Account& account) {
    const auto next =
        std::ranges::find_if(steps, [&](auto* step) { return !Holds(account.claimedEventSteps, step->mi_tid); });
    // The iterator points at a pointer, hence the two dereferences.
    return next == steps.end() ? *steps.back() : **next;
}

/// The menu lists the events in the order of their groups.
int MenuOrder(const Steps& steps) {
    return steps.front()->mi_ach_group_id;
}

AchieveStepEvent StepEvent(const Steps& steps, const Account& account, Backend& backend) {
    // Only the current step is told. Once all are claimed, that is the last one with a count of
    // -1.
    const uAchieveEventTemplate& step = CurrentStep(steps, account);
    return {.tid = step.mi_tid,
            .cnt = Progress(step, account, backend.tables),
            .totalLeftSec = backend.clock.SecondsLeftThisMonth(),
            .dayLeftSec = backend.clock.SecondsLeftToday(),
            .orderIdx = MenuOrder(steps)};
}

AchieveEvent MultiStepEvent(const Steps& steps, const Account& account, Backend& backend) {
    std::vector<Achieve> progress;
    for (const auto* step : steps) progress.push_back({step->mi_tid, Progress(*step, account, backend.tables)});
    return {.achName = steps.front()->ms_ach_name,
            .achList = progress,
            .totalLeftSec = backend.clock.SecondsLeftThisMonth(),
            .orderIdx = MenuOrder(steps)};
}

AchieveListEventAck ListEvents(const AchieveListEventReq&, Account& account, Backend& backend) {
    return RunningEvents(account, backend);
}

/// Mails the step's box, as the replies have no room for products. Answers all the steps of its event.
Steps Claim(int tid, bool ofStepEvent, Account& account, Backend& backend) {
    const auto* step = backend.tables.Find<uAchieveEventTemplate>(tid);
    Require(step, ReturnCode::NotAvailable, "no such step");
    // Cannot miss, as the step found above is itself a row of this group.
    const Steps steps = StepsByGroup(backend.tables).at(step->mi_ach_group_id);
    // Keeps a step event from being claimed through the other request, where the order of steps is
    // not checked.
    Require(IsStepEvent(steps) == ofStepEvent, ReturnCode::BadRequest, "a step of the other kind of event");
    Require(!Holds(account.claimedEventSteps, tid), ReturnCode::AlreadyOwned, "the reward was taken");
    // Several steps can be within reach at once: after 5 days, attendance steps of 1 to 5 days all
    // are, and must still be claimed one by one. Compares addresses, so both must point to the
    // same row in the tables.
    Require(!ofStepEvent || &CurrentStep(steps, account) == step, ReturnCode::NotAvailable,
            "an earlier step comes first");
    Require(Progress(*step, account, backend.tables) >= step->mi_ach_cnt, ReturnCode::NotAvailable,
            "the target is not reached");

    account.claimedEventSteps.push_back(tid);
    const int sender = IsAttendance(steps) ? E_MAIL_SENDER_TYPE::e_ATTENDANCE : E_MAIL_SENDER_TYPE::e_EVENT;
    SendBoxByMail(account, backend, step->mi_box_tid, sender, std::to_string(tid));
    return steps;
}

AchieveRewardStepEventAck RewardStepEvent(const AchieveRewardStepEventReq& request, Account& account,
                                          Backend& backend) {
    const Steps steps = Claim(request.achTid, true, account, backend);
    // Built after the claim, so it already shows the next step, or the last one as taken.
    return {.rewardTid = request.achTid, .achInfo = StepEvent(steps, account, backend)};
}

AchieveRewardEventAck RewardMultiStepEvent(const AchieveRewardEventReq& request, Account& account, Backend& backend) {
    const Steps steps = Claim(request.achTid, false, account, backend);
    return {.rewardTid = request.achTid, .achInfo = MultiStepEvent(steps, account, backend)};
}

const WebRoute kRoutes[] = {{ListEvents, kReads}, {RewardStepEvent, kSpends}, {RewardMultiStepEvent, kSpends}};

}  // namespace

AchieveListEventAck RunningEvents(const Account& account, Backend& backend) {
    // The three lists are created up front, so a kind without events is sent as an empty list.
    AchieveListEventAck ack;
    auto& stepEvents = ack.achStepEventList.emplace();
    auto& multiStep = ack.achMultiEventList.emplace();
    auto& others = ack.etcEventList.emplace();

    for (const auto& [group, steps] : StepsByGroup(backend.tables)) {
        // Has to come first, because an event listed by name is not a step event either and would
        // end up among the multi-step ones.
        if (IsListedByName(steps)) {
            others.push_back({steps.front()->ms_ach_name, backend.clock.SecondsLeftThisMonth()});
        } else if (IsStepEvent(steps)) {
            stepEvents.push_back(StepEvent(steps, account, backend));
        } else {
            multiStep.push_back(MultiStepEvent(steps, account, backend));
        }
    }
    return ack;
}

// Fills the lobby's event lists and adds to its badges. The caller must have set ack.badge, which
// is used here without being created.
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
        // Compares with the groups of the previous lobby reply, which are replaced only after the
        // loop, so a group is told as new once.
        if (!Holds(account.seenEventGroups, group)) unseen.push_back(group);
        int& rewardsWaiting = IsAttendance(steps) ? ack.badge->dailyLoginEvent : ack.badge->achEvent;
        // Adds 1 for every step that can be claimed, not just the current one: on day 3 with the
        // first of three daily steps claimed, the badge grows by 2.
        for (const auto* step : steps) rewardsWaiting += Progress(*step, account, backend.tables) >= step->mi_ach_cnt;
    }
    // Replaces the old list instead of adding to it, so a group that leaves the tables and later
    // returns counts as new again.
    account.seenEventGroups = running;
}
