/*
 * Runs the fast-growth window: fetches the stages, shows the current one in detail and all of them
 * in a strip, and claims rewards. Open hides the window and sends the request; the answer shows it
 * and draws both parts from the player's stored stages, while a failure has the manager close it.
 * The click handlers look up the open stage at the moment of the click and pass their work to the
 * manager. A claimed reward comes back to OnRewarded, which draws both parts again.
 */
#include "events/growth/high_growth_ui.h"

#include "account/analytics.h"
#include "account/player_manager.h"
#include "data/static_table.h"
#include "data/tables/shop_tables.h"
#include "events/event_cells.h"
#include "frame/constants_system.h"
#include "frame/sound/game_sound.h"
#include "frame/system_manager.h"
#include "net/web/web_manager.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"

REGISTER_COMPONENT(uHighGrowthUI);

namespace {

using Event = sAnalytics::FB_EVENT_TYPE;
using Stage = std::shared_ptr<uHighGrowthInfo>;
using enum uHighGrowthInfo::States;

/// The strip reaches this far beyond the screen.
constexpr float kStripOverhang = 30;
/// The stages before this one are in view from the strip's start.
constexpr int kFirstSlidingStage = 2;
// MoveScroll's numbers: where cell 0 would come to rest, how far to the right of its end a slide
// starts, and how long it takes.
constexpr float kSlideEnd = 1050, kSlideDistance = 2000, kSlideSeconds = 0.3f;

ItemList<uHighGrowthInfo> Stages() {
    return sMGRPlayer::Instance()->Items<uHighGrowthInfo>();
}

/// Null when none is open.
Stage CurrentStage() {
    // Takes the first open stage in the list's order.
    const auto stages = Stages();
    const auto open = std::ranges::find_if(stages, &uHighGrowthInfo::IsOpen);
    return open == stages.end() ? nullptr : *open;
}

/// -1 when none is open.
int LastOpenIndex(const ItemList<uHighGrowthInfo>& stages) {
    // Searches from the back. An empty list starts at -1, so the loop never reads it.
    int index = static_cast<int>(stages.size()) - 1;
    while (index >= 0 && !stages[index]->IsOpen()) --index;
    return index;
}

}  // namespace

void uHighGrowthUI::Init() {
    // Follows the screen's width but never falls below the design width, so the strip also fills a
    // narrow screen.
    mGridList->GetScrollView()->GetComponent<Panel>()->clipSize.x =
        std::max(UiRoot::ScreenSize().x, UiRoot::kDesignSize.x) + kStripOverhang;
    UseCells<uHighGrowthSlot>(*mGridList, "prefabUI/SlotUI/prHighGrowthSlot", this);
}

void uHighGrowthUI::Open() {
    SetActive(false);
    sMGRSystem::Instance()->SetConnecting(true);
    // The handlers of the pending request will show the window and hide the indicator, so a second
    // request is not needed.
    if (mListRequest.IsPending()) return;
    mListRequest = sMGR_Web::Instance()->request_SFG_LIST();
    mListRequest.OnAnswer({this, &uHighGrowthUI::_OpenHighGrowth}).OnFailure({this, &uHighGrowthUI::OnListFailed});
}

void uHighGrowthUI::_OpenHighGrowth(const std::string&) {
    sMGRSystem::Instance()->SetConnecting(false);
    SetActive(true);
    ShowCurrentHighGrowthInfo();
    ShowHighGrowthList(true);
}

void uHighGrowthUI::OnListFailed() {
    // The indicator goes off before the manager is tested, so a failure never leaves it on.
    sMGRSystem::Instance()->SetConnecting(false);
    if (mManager) mManager->CloseHighGrowthUI();
}

void uHighGrowthUI::ShowCurrentHighGrowthInfo() {
    const auto stages = Stages();
    if (stages.empty()) return;
    const Stage current = CurrentStage();
    // With no stage open, the last one in the list is described instead. The list is not empty
    // here, so back() is valid.
    const uHighGrowthInfo& stage = current ? *current : *stages.back();
    const int playsLeft = sMGRPlayer::Instance()->SFGPlaysLeft();

    mLabelCnt->SetText(LocalText("sfg_guide_cnt_success", playsLeft));
    // The plays left are offered to this text as well, for missions that name the number.
    mLabelMissionName->SetText(LocalText(stage.GrowthTemplate()->ms_sfg_info, playsLeft));
    ShowBoxPicture(mRewardIcon, *stage.BoxRewardTemplate());
    mRewardName->SetText(LocalText(stage.BoxRewardTemplate()->ms_reward_name));

    // No plays left overrides the stage's own state: a stage in REWARD with 0 plays shows the
    // disabled object and not the reward button. The three lines below then turn on at most one
    // object.
    const auto offer = playsLeft == 0 ? CLOSE : stage.State();
    mQuickMove->SetActive(offer == PROGRESS);
    mReward->SetActive(offer == REWARD);
    mDisable->SetActive(offer == CLOSE);
}

void uHighGrowthUI::ShowHighGrowthList(bool abRefresh) {
    const auto stages = Stages();
    const int current = LastOpenIndex(stages);
    mGridList->Clear();
    // A cell without a stage is the start of the chain, so stage i sits in cell i + 1.
    mGridList->Add(std::make_shared<uHighGrowthSlotData>());
    for (int i = 0, specialsAhead = 0; i < std::ssize(stages); ++i) {
        // Counts the special stages from the open one onward, so that the nearest gets the big
        // cell. With stage 3 open and special ones at 2, 5 and 9, stage 5 brings the count to 1
        // and is big, 9 brings it to 2 and is not, and 2 is never counted. Stages 6 to 8 carry the
        // flag too, but the cell ignores it for plain stages.
        if (current >= 0 && i >= current && stages[i]->GrowthTemplate()->mb_sfg_special_reward) ++specialsAhead;
        const auto cell = std::make_shared<uHighGrowthSlotData>();
        cell->mInfo = stages[i];
        cell->mFirstCell = i == 0;
        cell->mLastCell = i == std::ssize(stages) - 1;
        cell->mBigCell = specialsAhead == 1;
        mGridList->Add(cell);
    }
    mGridList->Refresh();
    // Without abRefresh the cells change but the strip stays where it is.
    if (!abRefresh) return;
    // The start cell comes before the first stage's.
    current >= kFirstSlidingStage ? MoveScroll(current + 1) : mGridList->ScrollTo(current - kFirstSlidingStage);
}

void uHighGrowthUI::MoveScroll(int aiTargetCell) {
    const Ref<ScrollView> view = mGridList->GetScrollView();
    // With cells 300 wide, cell 4 gives 1050 - 1200 = -150, and the slide runs there from 1850.
    const float end = kSlideEnd - static_cast<float>(aiTargetCell) * mGridList->cellSize.x;
    // Left-over movement from a drag would pull the strip against the slide.
    view->StopMoving();
    Tween::Value(*view, end + kSlideDistance, end, kSlideSeconds, [view](float x) {
        const Vector3 place = view->Object()->LocalPosition();
        view->Object()->SetLocalPosition({x, place.y, place.z});
        // Moved the opposite way, so the visible area stays put while the strip slides under it.
        view->GetComponent<Panel>()->clipOffset.x = -x;
    });
}

// Not a plain test: it plays the click sound too. Callers put it first in their conditions, so the
// sound is heard even when there is no stage or box to open.
bool uHighGrowthUI::Clicked() const {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    return static_cast<bool>(mManager);
}

void uHighGrowthUI::ShowProductList(const uBoxRewardTemplate& aBox) {
    if (Clicked()) mManager->OpenSFGProductPopup(aBox);
}

void uHighGrowthUI::OnClick_Close() {
    sAnalytics::LogEvent(Event::SFG_CLOSE);
    if (Clicked()) mManager->CloseHighGrowthUI();
}

void uHighGrowthUI::OnClick_TotalReward_List() {
    // The box comes from a game value, so its row may be missing; the click then only makes the
    // sound.
    const auto* box = FindRow<uBoxRewardTemplate>(GameValue("sfg_total_reward"));
    if (Clicked() && box) mManager->OpenSFGProductPopup(*box);
}

void uHighGrowthUI::OnClick_Guide() {
    if (Clicked()) mManager->OpenSFGGuidePopup();
}

void uHighGrowthUI::OnClick_Reward_List() {
    // Looked up on each click and not stored, since a claim can change which stage is open. With
    // none open the handler does nothing more.
    const Stage stage = CurrentStage();
    if (Clicked() && stage) mManager->OpenSFGProductPopup(*stage->BoxRewardTemplate());
}

void uHighGrowthUI::OnClick_Quest_Tip() {
    const Stage stage = CurrentStage();
    if (Clicked() && stage) mManager->OpenSFGTIPPopup(stage->GrowthTemplate()->mi_tid);
}

void uHighGrowthUI::OnClick_QuickMove() {
    const Stage stage = CurrentStage();
    if (!Clicked() || !stage) return;
    // Logged after the tests, so the event counts only clicks that do open the popup.
    sAnalytics::LogEvent(Event::SFG_START_POPUP);
    mManager->OpenSFGQuickStartPopup(stage->GrowthTemplate()->mi_tid);
}

void uHighGrowthUI::OnClick_Reward() {
    // Relies on the button being shown only for an offer of REWARD; the stage's state is not
    // tested again here.
    const Stage stage = CurrentStage();
    if (!Clicked() || !stage) return;
    const int tid = stage->GrowthTemplate()->mi_tid;
    sAnalytics::LogEvent(Event::SFG_REWARD, "SFG_TID", tid);
    // On the player's object: a box opening hides this one before the routine has ended.
    const auto player = sMGRPlayer::Instance();
    player->StartRoutine(
        player->CoRecvHighGrowthReward(tid, stage->AchieveTemplate()->mi_box_tid, {this, &uHighGrowthUI::OnRewarded}));
}

void uHighGrowthUI::OnRewarded(int aBoxTID, const std::vector<ProductContent>& aProducts) {
    // The popup goes first; the details and the strip are then redrawn, and the strip slides to
    // the stage that is open now.
    mManager->OpenRandomRewardPopUp(aBoxTID, aProducts);
    ShowCurrentHighGrowthInfo();
    ShowHighGrowthList(true);
}
