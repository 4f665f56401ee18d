// Multi-step and attendance events.
#pragma once

#include "net/records/achievement_records.h"
#include "net/records/web_record.h"

// Fetches the events and claims their rewards: `AchieveListEventReq` asks for three lists at once,
// and the two reward requests each name one `achTid`. `WebRequest` ties each request to its reply
// and gives it its JSON and its answer check. A reward reply brings back at most one event, in the
// same type that the list reply uses for it. No reply here declares `kRequired`, so the check asks
// for no field by name.
struct AchieveEvent {
    WebText achName = {};  ///< The `ms_ach_name` of its rows.
    WebList<Achieve> achList = {};
    int totalLeftSec = 0;
    int orderIdx = 0;

    FIELDS(achName, achList, totalLeftSec, orderIdx);
};

struct AchieveStepEvent {
    int tid = 0;  ///< The current step.
    int cnt = 0;
    int totalLeftSec = 0;
    int dayLeftSec = 0;  ///< Until the next step's reward can be taken.
    int orderIdx = 0;

    FIELDS(tid, cnt, totalLeftSec, dayLeftSec, orderIdx);
};

struct EtcEvent {
    WebText name = {};
    int totalLeftSec = 0;

    FIELDS(name, totalLeftSec);
};

struct AchieveListEventAck {
    WebList<AchieveEvent> achMultiEventList = {};
    WebList<AchieveStepEvent> achStepEventList = {};
    WebList<EtcEvent> etcEventList = {};

    FIELDS(achMultiEventList, achStepEventList, etcEventList);
};

struct AchieveListEventReq : WebRequest<AchieveListEventReq, AchieveListEventAck> {
    static constexpr std::string_view kName = "AchieveListEventReq";
};

struct AchieveRewardEventAck {
    int rewardTid = 0;
    std::optional<AchieveEvent> achInfo = {};

    FIELDS(rewardTid, achInfo);
};

struct AchieveRewardEventReq : WebRequest<AchieveRewardEventReq, AchieveRewardEventAck> {
    static constexpr std::string_view kName = "AchieveRewardEventReq";

    int achTid = 0;

    // Goes on from the field list of `PlayerReq`, so `pIndex` and `vid` are sent along with
    // `achTid`.
    FIELDS_AFTER(PlayerReq, achTid);
};

struct AchieveRewardStepEventAck {
    int rewardTid = 0;
    std::optional<AchieveStepEvent> achInfo = {};

    FIELDS(rewardTid, achInfo);
};

struct AchieveRewardStepEventReq : WebRequest<AchieveRewardStepEventReq, AchieveRewardStepEventAck> {
    static constexpr std::string_view kName = "AchieveRewardStepEventReq";

    int achTid = 0;

    FIELDS_AFTER(PlayerReq, achTid);
};
