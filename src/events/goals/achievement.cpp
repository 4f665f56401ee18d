/*
 * Shows the list of achievements and claims their rewards. Opening the window or choosing a tab
 * goes through SelectTab, which requests the list unless the last request is recent; ShowList then
 * fills the grid from the player manager's records. A claim goes from a slot through ReciveReward
 * to UpdateReward, which opens the reward popup if the answer holds a box and then rebuilds the
 * rows and the badge.
 */
#include "events/goals/achievement.h"

#include "account/player_manager.h"
#include "events/goals/goal_requests.h"
#include "frame/sound/game_sound.h"
#include "frame/system_manager.h"
#include "frame/widgets/accordion_tab_mgr.h"
#include "net/web/web_manager.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uAchievement);

namespace {

constexpr int kListTab = 0;
constexpr double kSecondsFresh = 5;

}  // namespace

void uAchievement::Init() {
    _sTabMgr->InitTabMgr({this, &uAchievement::OnClick_Tab});
    UseCells<uAchievementSlot>(*_mAchievement._GridList, "prefabUI/SlotUI/prAchievementSlot", this);
}

void uAchievement::Open() {
    SetActive(true);
    _sTabMgr->SelectAccTab(kListTab, true);
    SelectTab(kListTab);
    UpdateBadge();
}

void uAchievement::SelectTab(int aiTabID) {
    _mAchievement._mRoot->SetActive(false);
    if (aiTabID != kListTab) return;
    // A negative time means no request yet. Selecting the tab 3 seconds after a request shows the
    // records at hand; 10 seconds after, it asks again.
    const bool fresh = _mopenTime >= 0 && Time::IsWithin(_mopenTime, kSecondsFresh);
    fresh ? ShowList() : RequestList();
}

void uAchievement::RequestList() {
    // Stamped when the request is made, not when the answer arrives, so a quick second opening
    // sends no second request.
    _mopenTime = Time::Now();
    const auto onList = [this](const std::string&) {
        sMGRSystem::Instance()->SetConnecting(false);
        ShowList();
    };
    BehindIndicator(sMGR_Web::Instance()->request_ACHIEVE_LIST()).OnAnswer({this, onList});
}

void uAchievement::ShowList() {
    _mAchievement._mRoot->SetActive(true);
    UpdateAchievementList();
    _mAchievement._GridList->ScrollTo(0);
}

void uAchievement::UpdateAchievementList() {
    RecyclingGrid& grid = *_mAchievement._GridList;
    grid.Clear();
    for (const auto& info : sMGRPlayer::Instance()->Items<uAchieveInfo>())
        grid.Add(std::make_shared<AchieveData>(*info));
    grid.Refresh();
}

void uAchievement::ReciveReward(int aiTID) {
    BehindIndicator(sMGR_Web::Instance()->request_ACHIEVE_REWARD(aiTID)).OnAnswer({this, &uAchievement::UpdateReward});
}

void uAchievement::UpdateReward(const std::string& astrJson) {
    if (const auto box = TakeClaimedBox(astrJson); box && mManager)
        mManager->OpenAchieveRandomRewardPopUp(box->tid, box->products);
    sMGRSystem::Instance()->SetConnecting(false);
    // The rows hold copies of each achievement's state, so they have to be made anew to show the
    // claim. ShowList would also scroll back to the top.
    UpdateAchievementList();
    UpdateBadge();
}

void uAchievement::OnClick_Tab(int aiTabID) {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3006");
    SelectTab(aiTabID);
}

void uAchievement::OnClick_Close() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    mManager->CloseAchievementUI();
}
