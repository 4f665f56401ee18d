/*
 * Keeps the player's achievements, quests and level-up steps in line with the server's replies.
 * The Co routines send a request and wait, while the Ack methods read the JSON and change the
 * records. Achievements have one record per group, which moves from row to row of the static table
 * as steps are rewarded. Level-up steps are held together in a single chart that is built anew
 * from the reply. Badge counts and the sort order depend on the records' state, so they are worked
 * out after the records have changed.
 */
#include "account/analytics.h"
#include "account/badge_types.h"
#include "account/pending_request.h"
#include "account/player_manager.h"
#include "account/records/achieve_info.h"
#include "account/records/daily_quest_info.h"
#include "account/records/level_achieve_info.h"
#include "account/records/lobby_results.h"
#include "data/json_parser.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "net/web/web_manager.h"

namespace {

using Category = E_ACHIEVEMENT_TYPE;

constexpr const char* kNoAchievement = "Not Found uAchieveInfo!!  TID : {0}";
constexpr const char* kNoQuest = "Not Found uQuestInfo!!  TID : {0}";

// Matches by group and not by row, since the group's record may stand at another row of the same
// group.
std::shared_ptr<uAchieveInfo> FindGroup(const ItemInventory& aStore, const uAchievementTemplate& aRow) {
    return aStore.FindItem<uAchieveInfo>([&](auto& each) { return each.GroupID() == aRow.mi_ach_group_id; });
}

/// Moves the record that stood at the rewarded row on to what the reply says. False when there is no such record.
bool Advance(const ItemList<uAchieveInfo>& aRecords, int aiRewardTID, const Achieve& aNext) {
    // Looks for the rewarded row's id, because the record has not moved yet. The id in aNext is
    // where it goes.
    const auto record = std::ranges::find(aRecords, aiRewardTID, &uAchieveInfo::ID);
    if (record == aRecords.end()) return false;
    // If the next row is not in the table, the record stays as it is and the result is still true.
    if (const auto* row = FindRow<uAchievementTemplate>(aNext.tid)) (*record)->Init(*row, aNext.cnt);
    return true;
}

void CloseQuest(const ItemInventory& aStore, int aiRewardTID, const Achieve& aNext) {
    const auto quest = aStore.FindItem<uDailyQuestInfo>(aiRewardTID);
    if (!quest) return Debug::LogFormat(kNoQuest, aNext.tid);
    if (const auto* row = FindRow<uAchievementTemplate>(aNext.tid)) quest->Init(row, aNext.cnt, 1);
}

// Does not move on to aNext, whose id serves only for the log. The rewarded step is marked in
// place with a count of -1.
void CloseLevelStep(const ItemInventory& aStore, int aiRewardTID, const Achieve& aNext) {
    const auto chart = aStore.First<uLevelAchieveInfo>();
    if (!chart) return Debug::LogFormat(kNoQuest, aNext.tid);
    for (const auto& step : chart->Datas) {
        if (step->CurEventTemplate->mi_tid == aiRewardTID) step->CurrentCnt = -1;
    }
}

/// Null when no row carries the chart's name.
std::shared_ptr<uLevelAchieveInfo> BuildLevelChart(const std::vector<Achieve>& aCounts) {
    const Ref<StaticTable> tables = StaticTable::Instance();
    const std::string name = tables->GetGameValue_Str(E_GAMEVALUE_KEY::E_Ach_Levelup_Name);
    std::shared_ptr<uLevelAchieveInfo> chart;
    const uAchievementTemplate* previous = nullptr;
    // The table's order is the order of the steps, as each row is added together with the matching
    // row before it. For rows 11, 12 and 13 and a reply that holds only 12 with count 3, the calls
    // are (null, 11, 0), (11, 12, 3) and (12, 13, 0).
    for (const uAchievementTemplate& row : tables->CheckCreated<uAchievementTemplate>()) {
        if (row.ms_ach_name != name) continue;
        if (!chart) chart = std::make_shared<uLevelAchieveInfo>(&row);
        const auto entry = std::ranges::find(aCounts, row.mi_tid, &Achieve::tid);
        chart->AddData(previous, &row, entry == aCounts.end() ? 0 : entry->cnt);
        previous = &row;
    }
    return chart;
}

}  // namespace

void sMGRPlayer::CreateAchieveGroupList() {
    PlayerItemInventory.Clear<uAchieveInfo>();
    for (const uAchievementTemplate& row : StaticTable::Instance()->CheckCreated<uAchievementTemplate>()) {
        // The first row of a group in table order becomes its record, and later rows of that group
        // are passed over. Rows of groups 1, 1 and 2 give two records.
        if (row.ms_ach_category == Category::eRT_ACHIEVEMENT && !FindGroup(PlayerItemInventory, row))
            PlayerItemInventory.InsertItem(std::make_shared<uAchieveInfo>(row));
    }
}

// Three-way comparison, first by the state's numeric value and then by group.
int sMGRPlayer::SortAchieveList(const uAchieveInfo& aLeft, const uAchieveInfo& aRight) {
    if (aLeft.State() != aRight.State()) return ToInt(aLeft.State()) - ToInt(aRight.State());
    // Gives -1, 0 or 1 without subtracting the ids, so large ids cannot overflow. Groups 7 and 5
    // give 1 - 0 = 1.
    return (aLeft.GroupID() > aRight.GroupID()) - (aLeft.GroupID() < aRight.GroupID());
}

void sMGRPlayer::Ack_AchieveList(const std::string& astrJson) {
    // Built before the reply is read, so the groups exist even if the reply cannot be parsed.
    if (IsEmpty<uAchieveInfo>()) CreateAchieveGroupList();
    if (const auto ack = uJsonParser::Deserialize<AchieveListAck>(astrJson)) {
        for (const Achieve& progress : OrEmpty(ack->achList)) {
            const auto* row = FindRow<uAchievementTemplate>(progress.tid);
            // Skips ids that the table lacks and rows of other categories, which have no group
            // record here.
            if (!row || row->ms_ach_category != Category::eRT_ACHIEVEMENT) continue;
            if (const auto group = FindGroup(PlayerItemInventory, *row)) {
                group->Init(*row, progress.cnt);
            } else {
                Debug::LogFormat(kNoAchievement, row->mi_tid);
            }
        }
    }
    PlayerItemInventory.Sort<uAchieveInfo>(SortAchieveList);
}

RoutineOf<bool> sMGRPlayer::CoRecvAchieveReward(int aAchieveTID, int BoxTID, RewardCallback aCallBack) {
    co_return co_await CoAwaitReward(sMGR_Web::Instance()->request_ACHIEVE_REWARD(aAchieveTID), BoxTID, aCallBack);
}

// The order matters. The rewarded step is applied first because the badge counts read the records'
// states, the analytics call reads the daily quest badge after its refresh, and the final sort
// needs the new states. An unreadable reply changes nothing.
void sMGRPlayer::Ack_AchieveReward(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<AchieveRewardAck>(astrJson);
    if (!ack) return;
    SetBalances(ack->curr_gem, ack->curr_gp, ack->curr_lp);
    if (ack->accounUpdate) ApplyExperience(*ack->accounUpdate);
    if (ack->achInfo) ApplyRewardedStep(ack->rewardTid, *ack->achInfo);

    RefreshDailyQuestBadge();
    const auto isComplete = [](auto& each) { return each.State() == uAchieveInfo::AchieveState::COMPLETE; };
    SetBadgeCnt(BADGE_TYPE::MISSION_ACHIEVE, GetCount<uAchieveInfo>(isComplete));
    sAnalytics::SetAnalytics_Complete_Daily_Quest(GetBadgeCount(BADGE_TYPE::DAILY_QUEST));

    ReceiveProducts(ack->rewardProducts);
    PlayerItemInventory.Sort<uAchieveInfo>(SortAchieveList);
}

void sMGRPlayer::ApplyExperience(const AccountLevelUpdate& aUpdate) {
    SetExp(aUpdate.exp);
    // Experience is taken over in any case, but the level only rises. At level 7, a reply with
    // level 7 stops here, while one with level 8 sets the level and leaves a LevelupData behind.
    if (Level() >= aUpdate.lv) return;
    SetLevel(aUpdate.lv);
    UserLevelup = std::make_shared<LevelupData>(aUpdate.lv, aUpdate.gem);
}

void sMGRPlayer::ApplyRewardedStep(int aiRewardTID, const Achieve& aNext) {
    const auto* rewarded = FindRow<uAchievementTemplate>(aiRewardTID);
    if (!rewarded) return;
    // The category comes from the row that was rewarded, not from the next one. It decides which
    // collection holds the record.
    switch (rewarded->ms_ach_category) {
        case Category::eRT_ACHIEVEMENT:
            if (!Advance(Items<uAchieveInfo>(), aiRewardTID, aNext)) Debug::LogFormat(kNoAchievement, aNext.tid);
            break;
        case Category::eRT_QUEST: CloseQuest(PlayerItemInventory, aiRewardTID, aNext); break;
        case Category::eRT_LEVEL_UP: CloseLevelStep(PlayerItemInventory, aiRewardTID, aNext); break;
        case Category::eRT_COMPLETE_TUTORIAL_MART: Advance(mTutorialList, aiRewardTID, aNext); break;
        case Category::eRT_INCUBATING_AI_TRAINING_01:
        case Category::eRT_INCUBATING_AI_TRAINING_02:
        case Category::eRT_INCUBATING_AI_TRAINING_03: Advance(mGroupTutorialList, aiRewardTID, aNext); break;
        default: break;
    }
}

RoutineOf<bool> sMGRPlayer::CoAchieveLevelUpList(Action aCallBack) {
    PendingRequest request(*this);
    request.ShowIndicator();
    const WebTicket ticket = sMGR_Web::Instance()->request_ACHIEVE_LEVELUP_LIST();
    if (!co_await request.AwaitFlag(ticket, bRefreshAttendList)) co_return false;
    // Hidden before the callback runs. On the failure path above, the request's destructor does
    // it.
    request.HideIndicator();
    aCallBack();
    co_return true;
}

void sMGRPlayer::Ack_Levelup_List(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<AchieveListLevelUpAck>(astrJson);
    PlayerItemInventory.Clear<uLevelAchieveInfo>();
    if (ack && ack->achList) PlayerItemInventory.InsertItem(BuildLevelChart(*ack->achList));
    // Raised for an unreadable reply too: CoAchieveLevelUpList waits for the answer, not for a
    // chart.
    bRefreshAttendList = true;
}
