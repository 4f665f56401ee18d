/*
 * Fetches and applies the player's events, daily prizes and growth stages. As a rule a Co routine
 * sends a web request and waits for a flag; the Ack method of that reply joins the server's
 * entries with static table rows, updates the records in PlayerItemInventory and raises the flag.
 * Entries without a known row or record are passed over. A growth reward waits for its products
 * instead.
 */
#include "account/pending_request.h"
#include "account/player_manager.h"
#include "account/records/daily_prize_info.h"
#include "account/records/dummy_event_info.h"
#include "account/records/high_growth_info.h"
#include "account/records/multi_event_info.h"
#include "account/records/step_event_info.h"
#include "data/json_parser.h"
#include "data/static_table.h"
#include "net/records/fast_growth_records.h"
#include "net/records/reward_records.h"
#include "net/web/web_manager.h"

namespace {

// Matches on the group, not the TID, so any step's row leads to the record of its group.
std::shared_ptr<uStepEventInfo> FindStepEvent(const ItemInventory& aStore, const uAchieveEventTemplate& aRow) {
    return aStore.FindItem<uStepEventInfo>([&](auto& each) { return each.GroupIndex() == aRow.mi_ach_group_id; });
}

// The first pass makes a record for each listed event with a known row. The second walks the whole
// table and gives each row to its group's record, which so learns the other steps too and not just
// the one the server named.
void FillStepEvents(ItemInventory& aStore, const std::vector<AchieveStepEvent>& aEvents) {
    aStore.Clear<uStepEventInfo>();
    for (const AchieveStepEvent& event : aEvents) {
        if (const auto* row = FindRow<uAchieveEventTemplate>(event.tid))
            aStore.InsertItem(std::make_shared<uStepEventInfo>(row, event));
    }
    for (const uAchieveEventTemplate& row : StaticTable::Instance()->CheckCreated<uAchieveEventTemplate>()) {
        if (const auto event = FindStepEvent(aStore, row)) event->AddData(&row);
    }
}

// Passes each step with the row before it, null for the first. A step without a row is no
// predecessor either: TIDs 11, 12, 13 with no row for 12 give (null, 11) and (11, 13).
void AddSteps(uMultiEventInfo& aInfo, const AchieveEvent& aEvent) {
    const uAchieveEventTemplate* previous = nullptr;
    for (const Achieve& step : OrEmpty(aEvent.achList)) {
        const auto* row = FindRow<uAchieveEventTemplate>(step.tid);
        if (!row) continue;
        aInfo.AddData(previous, row, step.cnt);
        previous = row;
    }
}

void FillMultiEvents(ItemInventory& aStore, const std::vector<AchieveEvent>& aEvents) {
    aStore.Clear<uMultiEventInfo>();
    for (const AchieveEvent& event : aEvents) {
        if (OrEmpty(event.achList).empty()) continue;
        const auto info = std::make_shared<uMultiEventInfo>(event);
        AddSteps(*info, event);
        aStore.InsertItem(info);
    }
}

void FillDummyEvents(ItemInventory& aStore, const std::vector<EtcEvent>& aEvents) {
    aStore.Clear<uDummyEventInfo>();
    for (const EtcEvent& event : aEvents) aStore.InsertItem(std::make_shared<uDummyEventInfo>(event));
}

// The state text has one character for each day, day 1 at index 0. With "101", days 1 and 3 get a
// count of 1 and day 2 gets 0; day 4 keeps its count.
void MarkOwned(uDailyPrizeInfo& aProgram, const DailyPrizeListAck::DailyPrizeInfo& aEntry) {
    const std::string& state = OrEmpty(aEntry.state);
    for (const auto& prize : aProgram.Datas) {
        const int day = prize->mTemplate->mi_dailyprize_day;
        if (day >= 1 && day <= std::ssize(state)) prize->CurrentCnt = state[day - 1] == '1' ? 1 : 0;
    }
    aProgram.SetEndTime(aEntry.leftSec);
    aProgram.SetIsExist(true);
}

// Negative puts the left program first: owned ones lead, then the lower order index. Indexes 3 and
// 5 give 0 - 1 = -1, with no subtraction of the indexes that could overflow.
int OwnedFirst(const uDailyPrizeInfo& aLeft, const uDailyPrizeInfo& aRight) {
    if (aLeft.IsExist() != aRight.IsExist()) return aLeft.IsExist() ? -1 : 1;
    return (aLeft.OrderIndex() > aRight.OrderIndex()) - (aLeft.OrderIndex() < aRight.OrderIndex());
}

// A stage goes in only when its achievement and that achievement's box are both found; otherwise
// it gets no record.
void CreateGrowthStages(ItemInventory& aStore) {
    for (const uFastGrowthTemplate& row : StaticTable::Instance()->CheckCreated<uFastGrowthTemplate>()) {
        const auto* achievement = FindRow<uAchievementTemplate>(row.mi_sfg_ach_tid);
        const auto* box = achievement ? FindRow<uBoxRewardTemplate>(achievement->mi_box_tid) : nullptr;
        if (box) aStore.InsertItem(std::make_shared<uHighGrowthInfo>(&row, achievement, box));
    }
}

/// For the list reply and the reward reply alike.
void ApplyGrowthChain(sMGRPlayer& aPlayer, const auto& aAck) {
    if (aAck.sfgDailyCnt) {
        aPlayer.SetSFGCurrentCount(aAck.sfgDailyCnt->curCnt);
        aPlayer.SetSFGMaxCount(aAck.sfgDailyCnt->maxCnt);
    }
    for (const SfgUnitInfo& entry : OrEmpty(aAck.list)) {
        if (const auto stage = aPlayer.FindItem<uHighGrowthInfo>(entry.tid)) stage->SetState(entry.state);
    }
}

}  // namespace

// The request is already sent when this starts; the member pointer picks the flag. A failed
// request returns before the flag is lowered or the callback runs.
RoutineOf<bool> sMGRPlayer::CoAwaitFlag(WebTicket aTicket, bool sMGRPlayer::* aFlag, Action aCallBack) {
    PendingRequest request(*this);
    request.ShowIndicator();
    if (!co_await request.AwaitFlag(aTicket, this->*aFlag)) co_return false;
    // Lowered before the callback, which may start another request that waits on the same flag.
    this->*aFlag = false;
    request.HideIndicator();
    aCallBack();
    co_return true;
}

RoutineOf<bool> sMGRPlayer::CoAchieveEventList(Action aCallBack) {
    PendingRequest request(*this);
    request.ShowIndicator();
    // Set aside before the request goes out, so that a failure can bring the old records back.
    request.SetAside<uStepEventInfo>(PlayerItemInventory);
    request.SetAside<uMultiEventInfo>(PlayerItemInventory);
    request.SetAside<uDummyEventInfo>(PlayerItemInventory);
    const WebTicket ticket = sMGR_Web::Instance()->request_ACHIEVE_EVENT_LIST();
    if (!co_await request.AwaitFlag(ticket, bRefreshAttendList)) co_return false;
    request.HideIndicator();
    aCallBack();
    co_return true;
}

void sMGRPlayer::Ack_Event_List(const std::string& astrJson) {
    if (const auto ack = uJsonParser::Deserialize<AchieveListEventAck>(astrJson)) {
        // An empty list clears its kind of record, while a missing one leaves that kind alone.
        if (ack->achStepEventList) FillStepEvents(PlayerItemInventory, *ack->achStepEventList);
        if (ack->achMultiEventList) FillMultiEvents(PlayerItemInventory, *ack->achMultiEventList);
        if (ack->etcEventList) FillDummyEvents(PlayerItemInventory, *ack->etcEventList);
    }
    bRefreshAttendList = true;
}

RoutineOf<bool> sMGRPlayer::CoStepEventReward(int achTid, Action aCallBack) {
    const WebTicket ticket = sMGR_Web::Instance()->request_ATTENDANCE_REWARD(achTid);
    co_return co_await CoAwaitFlag(ticket, &sMGRPlayer::bRefreshAttendReward, aCallBack);
}

void sMGRPlayer::Ack_Attendance_Reward(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<AchieveRewardStepEventAck>(astrJson);
    if (ack && ack->achInfo) {
        const auto* row = FindRow<uAchieveEventTemplate>(ack->achInfo->tid);
        // The reply names one step: its row gives the group, and the group the record. Either
        // lookup failing leads to the log line.
        if (const auto event = row ? FindStepEvent(PlayerItemInventory, *row) : nullptr) {
            event->SetRewardTID(ack->rewardTid);
            event->Init(*ack->achInfo);
        } else {
            Debug::LogFormat("Not Found uAchieveInfo!!  TID : {0}", ack->achInfo->tid);
        }
    }
    bRefreshAttendReward = true;
}

RoutineOf<bool> sMGRPlayer::CoEvnetReward(int achTid, Action aCallBack) {
    const WebTicket ticket = sMGR_Web::Instance()->request_EVENT_REWARD(achTid);
    co_return co_await CoAwaitFlag(ticket, &sMGRPlayer::bRefreshAttendReward, aCallBack);
}

void sMGRPlayer::Ack_Event_Reward(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<AchieveRewardEventAck>(astrJson);
    if (ack && ack->achInfo) {
        const AchieveEvent& news = *ack->achInfo;
        // Looked up by name, because the record covers a chain of steps, each with a TID of its
        // own.
        if (const auto event = FindItem<uMultiEventInfo>([&](auto& each) { return each.NameKey() == news.achName; })) {
            event->SetRewardTID(ack->rewardTid);
            event->Init(news);
            AddSteps(*event, news);
        }
    }
    bRefreshAttendReward = true;
}

// Three rows with one mart TID make one insert and two AddData calls. A second run on a filled
// store would add the days again, so Ack_Daily_Prize_List clears first.
void sMGRPlayer::CreateDailyPrizeList() {
    for (const uDailyPrizeTemplate& row : StaticTable::Instance()->CheckCreated<uDailyPrizeTemplate>()) {
        if (const auto program = FindItem<uDailyPrizeInfo>(row.mi_mart_tid)) {
            program->AddData(&row);
        } else if (const auto* product = FindRow<uMartTemplate>(row.mi_mart_tid)) {
            PlayerItemInventory.InsertItem(std::make_shared<uDailyPrizeInfo>(&row, product));
        }
    }
}

RoutineOf<bool> sMGRPlayer::CoDailyPrizeInfoList(Action aCallBack) {
    PendingRequest request(*this);
    request.ShowIndicator();
    request.SetAside<uDailyPrizeInfo>(PlayerItemInventory);
    const WebTicket ticket = sMGR_Web::Instance()->request_DAILY_PRIZE_LIST();
    if (!co_await request.AwaitFlag(ticket, bRefreshDailyPrizeList)) co_return false;
    bRefreshDailyPrizeList = false;
    request.HideIndicator();
    aCallBack();
    co_return true;
}

void sMGRPlayer::Ack_Daily_Prize_List(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<DailyPrizeListAck>(astrJson);
    // After two requests in a row, the first reply's programs are still there and would get every day twice.
    PlayerItemInventory.Clear<uDailyPrizeInfo>();
    CreateDailyPrizeList();
    if (ack) {
        for (const auto& entry : OrEmpty(ack->list)) {
            if (const auto program = FindItem<uDailyPrizeInfo>(entry.martTid)) MarkOwned(*program, entry);
        }
    }
    // Comes after the marking, as OwnedFirst compares what MarkOwned has set.
    PlayerItemInventory.Sort<uDailyPrizeInfo>(OwnedFirst);
    bRefreshDailyPrizeList = true;
}

RoutineOf<bool> sMGRPlayer::CoHighGrowthInfoList(Action aCallBack) {
    co_return co_await CoAwaitFlag(sMGR_Web::Instance()->request_SFG_LIST(), &sMGRPlayer::bRecvSFGPacket, aCallBack);
}

void sMGRPlayer::Ack_SFG_List(const std::string& astrJson) {
    // Stages come from the tables alone, so they are built once and later replies just change
    // their states. ClearPlayer empties the store, and the next list builds them again.
    if (IsEmpty<uHighGrowthInfo>()) CreateGrowthStages(PlayerItemInventory);
    if (const auto ack = uJsonParser::Deserialize<SfgListAck>(astrJson)) ApplyGrowthChain(*this, *ack);
    bRecvSFGPacket = true;
}

RoutineOf<bool> sMGRPlayer::CoRecvHighGrowthUpdate(int aSFGTID, Action aCallBack) {
    const WebTicket ticket = sMGR_Web::Instance()->request_SFG_UPDATE(aSFGTID);
    co_return co_await CoAwaitFlag(ticket, &sMGRPlayer::bRecvSFGPacket, aCallBack);
}

// The text is not read; the reply's arrival is all that CoRecvHighGrowthUpdate waits for.
void sMGRPlayer::Ack_SFG_Update(const std::string&) {
    bRecvSFGPacket = true;
}

RoutineOf<bool> sMGRPlayer::CoRecvHighGrowthReward(int aSFGTID, int BoxTID, RewardCallback aCallBack) {
    co_return co_await CoAwaitReward(sMGR_Web::Instance()->request_SFG_REWARD(aSFGTID), BoxTID, aCallBack);
}

void sMGRPlayer::Ack_SFG_Reward(const std::string& astrJson) {
    if (const auto ack = uJsonParser::Deserialize<SfgRewardAck>(astrJson)) {
        ApplyGrowthChain(*this, *ack);
        SetBalances(ack->curr_gem, ack->curr_gp, ack->curr_lp);
        // Last, as it fills mProductContents, for which CoAwaitReward waits: the stages and
        // balances are then up to date.
        ReceiveProducts(ack->rewardProducts);
    }
    bRecvSFGPacket = true;
}
