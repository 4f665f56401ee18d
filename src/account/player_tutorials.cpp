/*
 * Keeps the player's tutorial records in step with the server and lets callers wait for that. The
 * two routines send a request and wait for a flag, which the matching reply handler raises; they
 * then run the callback and lower the flag again. The handlers find the record by a column of its
 * table row and update it in place, so holders of the shared pointer see the new progress.
 */
#include "account/pending_request.h"
#include "account/player_manager.h"
#include "account/records/achieve_info.h"
#include "data/json_parser.h"
#include "data/static_table.h"
#include "frame/constants_progress.h"
#include "net/web/web_manager.h"
#include "tutorial/tutorial_manager.h"

namespace {

// The two in-game categories are tested one by one, the others as a range with both ends included.
// A category added between those ends therefore counts as a tutorial at once.
bool IsTutorialType(int aCategory) {
    using Type = E_ACHIEVEMENT_TYPE;
    const bool isBattle = aCategory == Type::eRT_TUTORIAL_INGAME_1 || aCategory == Type::eRT_TUTORIAL_INGAME_2;
    const bool isLobby = aCategory >= Type::eRT_TUTORIAL_BATTLE && aCategory <= Type::eRT_SFG_TUTORIAL;
    return isBattle || isLobby;
}

/// The first record whose row has that value in that column.
std::shared_ptr<uAchieveInfo> FindByRow(const ItemList<uAchieveInfo>& aRecords, int uAchievementTemplate::* aColumn,
                                        int aValue) {
    // The member pointer picks the column to compare. When several records match, list order
    // decides.
    const auto found =
        std::ranges::find_if(aRecords, [&](const auto& each) { return each->AchTemplate->*aColumn == aValue; });
    return found == aRecords.end() ? nullptr : *found;
}

}  // namespace

void sMGRPlayer::CreateTutorialList() {
    // Records handed out earlier survive through their shared pointers, but replies no longer
    // update them.
    mTutorialList.clear();
    mGroupTutorialList.clear();
    for (const uAchievementTemplate& row : StaticTable::Instance()->CheckCreated<uAchievementTemplate>()) {
        if (IsTutorialType(row.ms_ach_category)) mTutorialList.push_back(std::make_shared<uAchieveInfo>(row));
    }
}

RoutineOf<bool> sMGRPlayer::CoRefreshTutorialList(Action aCallback) {
    PendingRequest request(*this);
    request.ShowIndicator();
    if (!co_await request.AwaitFlag(sMGR_Web::Instance()->request_TUTORIAL_LIST(), bTutorialList)) co_return false;
    aCallback();
    request.HideIndicator();
    // Lowered so that the next refresh waits for its own reply.
    bTutorialList = false;
    co_return true;
}

RoutineOf<bool> sMGRPlayer::CoCompelteTutorial(int tutorialType, Action aCallback) {
    PendingRequest request(*this);
    request.ShowIndicator();
    if (const auto tutorial = GetTutorialInfo(tutorialType)) {
        const WebTicket ticket = sMGR_Web::Instance()->request_COMPLETE_TUTORIAL(tutorial->AchTemplate->mi_tid);
        if (!co_await request.AwaitFlag(ticket, bCompleteTutorial)) co_return false;
    } else {
        // With no record nothing is sent, yet the callback runs and the result is true, so an
        // unknown type does not hold up the caller.
        Debug::LogFormat("Not Found tutorialType : {0}", tutorialType);
        bCompleteTutorial = true;
    }
    aCallback();
    request.HideIndicator();
    bCompleteTutorial = false;
    co_return true;
}

void sMGRPlayer::Ack_TutorialList(const std::string& astrJson) {
    if (mTutorialList.empty()) CreateTutorialList();
    if (const auto ack = uJsonParser::Deserialize<AchieveListTutorAck>(astrJson)) {
        for (const Achieve& progress : OrEmpty(ack->achList)) {
            if (const auto tutorial = FindByRow(mTutorialList, &uAchievementTemplate::mi_tid, progress.tid)) {
                tutorial->CurrentCnt = progress.cnt;
            } else if (const auto* row = FindRow<uAchievementTemplate>(progress.tid)) {
                const auto group =
                    FindByRow(mGroupTutorialList, &uAchievementTemplate::mi_ach_group_id, row->mi_ach_group_id);
                if (group) group->Init(*row, progress.cnt);
            }
        }
    }
    // Raised even when the reply cannot be read, so the waiting routine can end; the records then
    // keep their old counts.
    bTutorialList = true;
}

void sMGRPlayer::Ack_Complete_Tutorial(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<AchieveTutorCompleteAck>(astrJson);
    if (ack && ack->achInfo) {
        // The record is found under rewardTid, then Init points it at the row in achInfo, which
        // may differ. Its ID changes too, so later look-ups must use the new TID.
        const auto tutorial = FindByRow(mTutorialList, &uAchievementTemplate::mi_tid, ack->rewardTid);
        const auto* row = FindRow<uAchievementTemplate>(ack->achInfo->tid);
        if (tutorial && row) tutorial->Init(*row, ack->achInfo->cnt);
    }
    bCompleteTutorial = true;
}

bool sMGRPlayer::IsCompleteTutorial(int tutorialType) const {
    if (sMGRTutorial::Instance()->bSkipTuto) return true;
    // Only a taken reward counts as complete. With a target of 1, a count of 1 is COMPLETE and
    // gives false here, while -1 is CLOSE and gives true.
    return std::ranges::any_of(mTutorialList, [&](const auto& each) {
        return each->AchTemplate->ms_ach_category == tutorialType && each->State() == uAchieveInfo::AchieveState::CLOSE;
    });
}

std::shared_ptr<uAchieveInfo> sMGRPlayer::GetTutorialInfo(int tutorialType) const {
    return FindByRow(mTutorialList, &uAchievementTemplate::ms_ach_category, tutorialType);
}

// Goes from category to group and then to the group's record, which may stand at another step than
// the category asked for.
std::shared_ptr<uAchieveInfo> sMGRPlayer::GetGroupTutorialInfo(int tutorialType) const {
    const auto* row = StaticTable::Instance()->GetAchievementTemplateByCategory(tutorialType);
    return row ? FindByRow(mGroupTutorialList, &uAchievementTemplate::mi_ach_group_id, row->mi_ach_group_id) : nullptr;
}
