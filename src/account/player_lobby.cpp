/*
 * Keeps the player's profile, lobby state and daily quests in step with the server. Ack_LobbyInfo
 * takes one large reply apart and runs the Apply steps in a fixed order, since later steps use
 * what earlier ones set, such as the challenger point and the badge tree. Its flag goes up last,
 * which lets CoLobbyInfo go on to its callback. A lobby reply replaces the quest and box records
 * as a whole, while a quest refresh edits the quests in place.
 */
#include "account/analytics.h"
#include "account/badges/badge_manager.h"
#include "account/pending_request.h"
#include "account/player_manager.h"
#include "account/records/daily_quest_info.h"
#include "account/records/lobby_results.h"
#include "account/records/reward_box_info.h"
#include "data/json_parser.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "net/web/web_manager.h"
#include "platform/app/device.h"

using enum BADGE_TYPE;

namespace {

constexpr float kLobbySpinnerDelay = 1;

/// Drops from a list badge what the server no longer lists, and stores it.
void KeepOnly(ArrayBadge& aBadge, const WebList<int>& aIDs) {
    // A missing list counts as empty, so then no mark stays.
    aBadge.RefreshList(OrEmpty(aIDs));
    aBadge.Apply();
}

}  // namespace

RoutineOf<bool> sMGRPlayer::CoRefreshProfile() {
    PendingRequest request(*this);
    // Emptying mPofileData first makes a non-null value the sign of a fresh reply. The lambda
    // holds the old profile meanwhile, and a failure puts it back unless a newer one has come in.
    request.UndoOnFailure([this, profile = std::exchange(mPofileData, nullptr)] {
        if (!mPofileData) mPofileData = profile;
    });
    co_return co_await request.Await(sMGR_Web::Instance()->request_PROFILE(),
                                     [this] { return mPofileData != nullptr; });
}

void sMGRPlayer::Ack_Profile(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<ProfileAck>(astrJson);
    if (!ack) return;
    // The server sends the seconds left, turned here into a local time: 3600 received at 14:00
    // gives 15:00.
    SetSeasonEndTime(Clock::LocalNow().AddSeconds(ack->seasonLeftSec));
    SetRankPoint(ack->curRankPoint);
    // Set last, since it is what ends the wait in CoRefreshProfile.
    SetPofileData(std::make_shared<uProfile>(*ack));
}

RoutineOf<bool> sMGRPlayer::CoLobbyInfo(Action aCallBack) {
    PendingRequest request(*this);
    request.ShowIndicator(kLobbySpinnerDelay);
    if (!co_await request.AwaitFlag(sMGR_Web::Instance()->request_LOBBY_INFO(), mbRecvLobbyInfo)) co_return false;
    mbRecvLobbyInfo = false;
    request.HideIndicator();
    // Without a callback the results stay for a later reader. New champions are not dropped here;
    // ApplyNewChamps does that with the next lobby reply.
    if (aCallBack) {
        aCallBack();
        SetGameResult(nullptr);
        ClearSeasonResult();
        mProductContents.reset();
    }
    co_return true;
}

void sMGRPlayer::Ack_LobbyInfo(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<LobbyInfoAck>(astrJson);
    // An unreadable reply leaves the flag down, so it does not pass for an applied one.
    if (!ack) return;
    ApplyStanding(*ack);
    SetBalances(ack->curr_gem, ack->curr_gp, ack->curr_lp);
    SetEnableGPCardpack(ack->cardpack_gp_buy);
    SetEnableShareReward(ack->fb_can_share);
    SetSFGEnable(ack->sfg_active);
    sAnalytics::SetAnalytics_UserLevel(Level());
    ApplyBadgeCounts(*ack);  // Builds the badge tree, which the steps below need.
    ApplyPackages(*ack);
    ApplyRewardBoxes(*ack);
    ApplyResults(*ack);
    if (ack->daily_craft_cnt) _mCraftCntList = *ack->daily_craft_cnt;
    ApplyDailyQuests(*ack);
    ApplyNewChamps(*ack);
    ApplyEvents(*ack);
    ApplyLevelUpAchieve(*ack);
    mbRecvLobbyInfo = true;
}

void sMGRPlayer::ApplyStanding(const LobbyInfoAck& aAck) {
    SetLevel(aAck.lv);
    SetExp(aAck.exp);
    SetUIState(aAck.ui_active);

    SetIsGradeUp(false);
    if (const auto* rank = FindRow<uRankTemplate>(aAck.rank_score)) {
        // A tier of 0 counts as none stored yet, so this one is kept as the first. Lower is
        // better: a stored 5 and a new 3 make a grade up. The stored tier stays 5, so the next
        // reply is compared with it again.
        if (const int firstTier = GetPlayerGrade(); firstTier == 0) {
            SetPlayerGrade(rank->mi_rank_tier);
        } else {
            SetIsGradeUp(rank->mi_rank_tier < firstTier);
        }
    }

    SetRankPoint(aAck.rank_score);
    SetChellengerRanking(aAck.ranking);
    SetVictoryStack(aAck.match_continue_cnt);
    SetChallengerPoint(aAck.challanger_rank);
    SetSeasonID(aAck.season_tid);
    SetVictoryEndTime(Clock::LocalNow().AddSeconds(aAck.daily_init_left));
}

void sMGRPlayer::ApplyBadgeCounts(const LobbyInfoAck& aAck) {
    SetBadgeCnt(BATTLE_POST, aAck.mail_cnt);
    SetBadgeCnt(OPTION_CHANGE_NAME, NickChangedCnt() <= 0 ? 1 : 0);
    SetBadgeCnt(RANK_CHALLENGER, ChallengerPoint());
    // The calls above run without counts too, and the first SetBadgeCnt builds the badge tree, so
    // the later steps have it even when the reply lacks this part.
    if (!aAck.badge) return;
    const LobbyInfoAck::Badge& counts = *aAck.badge;
    SetBadgeCnt(MISSION_ACHIEVE, counts.achieve);
    SetBadgeCnt(MISSION_QUEST, counts.quest);
    SetBadgeCnt(MART_CARD_DAILY, counts.dailyMart);
    SetBadgeCnt(EVENT_REWARD, counts.achEvent);
    SetBadgeCnt(MART_CARD_GPCARDPACK, counts.dailyMart);
    SetBadgeCnt(ATTENDANCE_REWARD, counts.dailyLoginEvent);
    SetBadgeCnt(DAILY_PRIZE, counts.dailyPrize);
    SetBadgeCnt(SFG_REWARD, counts.sfg);
}

void sMGRPlayer::ApplyPackages(const LobbyInfoAck& aAck) {
    SetExistNewPackage(!OrEmpty(aAck.new_packages).empty());
    if (!aAck.new_packages) return;
    for (const int tid : *aAck.new_packages) {
        const auto* product = FindRow<uMartTemplate>(tid);
        if (!product) continue;
        const bool isAlwaysSold = product->mi_product_type == E_MART_PRODUCT_TYPE::e_ALWAYS_PACKAGE;
        _mBadgeManager->AddValue(isAlwaysSold ? MART_PACKAGE_ALWAYS : MART_PACKAGE_EVENT, tid);
    }
    // Pruned after the adding, so a new package that packages does not list goes as well. With 7
    // and 9 new and only 7 in packages, just 7 stays marked.
    for (const BADGE_TYPE type : {MART_PACKAGE_ALWAYS, MART_PACKAGE_EVENT}) {
        if (const auto badge = GetArrayBadge(type)) KeepOnly(*badge, aAck.packages);
    }
}

void sMGRPlayer::ApplyRewardBoxes(const LobbyInfoAck& aAck) {
    ClearInventory<uFreeRewardBoxInfo>();
    ClearInventory<uVictoryRewardBoxInfo>();
    // Every slot gets a record before any box is placed, so a slot without a box exists as well.
    // Numbering starts at 1, and a box whose index finds no slot is skipped.
    for (int slot = 1; slot <= uVictoryRewardBoxInfo::kSlotCount; ++slot) {
        PlayerItemInventory.InsertItem(std::make_shared<uVictoryRewardBoxInfo>(slot));
    }

    for (const LobbyInfoAck::BoxInfo& box : OrEmpty(aAck.box_list)) {
        const auto* row = FindRow<uBoxRewardTemplate>(box.box_tid);
        if (box.box_type == E_REWARD_BOX_TYPE::e_FREE) {
            const int maxCount = GameValue(E_GAMEVALUE_KEY::E_Freebox_max_cnt);
            const auto freeBox = std::make_shared<uFreeRewardBoxInfo>(box.box_tid, box.left_time, maxCount, row);
            PlayerItemInventory.InsertItem(freeBox);
            SetBadgeCnt(MART_CARD_FREECARDPACK, freeBox->GetBoxCount());
        } else if (box.box_type == E_REWARD_BOX_TYPE::e_VICTORY) {
            if (const auto slot = FindVictorySlot(box.index)) slot->Init(box.box_tid, box.left_time, row);
        }
    }
    // Each notice would replace the one before, and each rewrites the schedule: only the last box's is kept.
    if (const auto freeBox = PlayerItemInventory.Last<uFreeRewardBoxInfo>()) freeBox->ScheduleFullNotice();
}

void sMGRPlayer::ApplyResults(const LobbyInfoAck& aAck) {
    SetGameResult(aAck.game_result ? std::make_shared<GameResult_Lobby>(*aAck.game_result) : nullptr);
    SetSeasonResult(aAck.season_result ? std::make_shared<SeasonResult_Lobby>(*aAck.season_result) : nullptr);
    // Overrides the season that ApplyStanding took from the same reply, so ApplyResults has to run
    // after it.
    if (mSeasonResult) SetSeasonID(mSeasonResult->NextSeasonTid);
}

void sMGRPlayer::ApplyDailyQuests(const LobbyInfoAck& aAck) {
    ClearInventory<uDailyQuestInfo>();
    for (const Quest& quest : OrEmpty(aAck.quest_list)) {
        if (const auto* row = FindRow<uAchievementTemplate>(quest.tid)) {
            PlayerItemInventory.InsertItem(std::make_shared<uDailyQuestInfo>(row, quest));
        }
    }
    // Counted from the new records, so an empty quest list brings the badge to 0.
    RefreshDailyQuestBadge();
}

void sMGRPlayer::ApplyNewChamps(const LobbyInfoAck& aAck) {
    ClearNewChamp();
    const std::vector<int>& unlocked = OrEmpty(aAck.champ_unlock_list);
    if (unlocked.empty()) return;
    SetNewChamp(std::make_shared<NewChamp_Lobby>(unlocked));
    for (const int tid : unlocked) _mBadgeManager->AddValue(DISPLAY_CHAMPION, tid);
    ApplyList(DISPLAY_CHAMPION);
}

void sMGRPlayer::ApplyEvents(const LobbyInfoAck& aAck) {
    EventList = OrEmpty(aAck.etc_event_list);
    for (const int group : OrEmpty(aAck.event_list)) {
        if (const auto* row = StaticTable::Instance()->GetAchieveEventTemplate(group))
            EventList.push_back(row->ms_ach_name);
    }

    const auto badge = GetArrayBadge(EVENT);
    if (!aAck.new_event_list || !badge) return;
    // New groups go in first, then those that event_list lacks go out, and KeepOnly stores the
    // result once.
    for (const int group : *aAck.new_event_list) badge->Add(group);
    KeepOnly(*badge, aAck.event_list);
}

void sMGRPlayer::ApplyLevelUpAchieve(const LobbyInfoAck& aAck) {
    _mAchieveLevelUp = aAck.ach_levelup;
    const auto* step = _mAchieveLevelUp ? FindRow<uAchievementTemplate>(_mAchieveLevelUp->tid) : nullptr;
    // Reaching the target is enough: 10 of 10 gives 1, 9 of 10 gives 0. No step, or one without a
    // row, also gives 0.
    SetBadgeCnt(ACHIEVE_LEVELUP_REWARD, step && _mAchieveLevelUp->cnt >= step->mi_ach_cnt ? 1 : 0);
}

RoutineOf<bool> sMGRPlayer::CoRefreshQuest(int questTID, int slotID, Action aCallback) {
    PendingRequest request(*this);
    request.ShowIndicator();
    const WebTicket ticket = sMGR_Web::Instance()->request_QUEST_REFRESH(questTID, slotID);
    if (!co_await request.AwaitFlag(ticket, bRecvQuest)) co_return false;
    request.HideIndicator();
    aCallback();
    co_return true;
}

void sMGRPlayer::Ack_Quest_Refresh(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<QuestRefreshAck>(astrJson);
    // A reply without a quest, or with an unknown one, changes no record, yet the flag still goes
    // up and ends the wait.
    if (const auto* row = ack && ack->quest ? FindRow<uAchievementTemplate>(ack->quest->tid) : nullptr) {
        ForEach<uDailyQuestInfo>([&](uDailyQuestInfo& quest) {
            // The removed quest's record takes on the new quest, so the number of records stays
            // the same.
            if (quest.ID == ack->tid_removed) {
                quest.Init(row, *ack->quest);
            } else {
                quest.RefreshCnt = 1;  // The day's one refresh is spent.
            }
        });
    }
    RefreshDailyQuestBadge();
    bRecvQuest = true;
}

void sMGRPlayer::RefreshDailyQuestBadge() {
    // COMPLETE alone counts: with two of three quests in that state the badge gets 2.
    const auto isReady = [](const uDailyQuestInfo& quest) {
        return quest.State() == uDailyQuestInfo::States::COMPLETE;
    };
    SetBadgeCnt(DAILY_QUEST, GetCount<uDailyQuestInfo>(isReady));
}
