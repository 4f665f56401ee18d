/*
 * Runs the level chart: asks for the list, draws the steps in a strip and claims their rewards.
 * Open keeps the window hidden until the answer reaches _OpenAchieveList, which shows it and
 * builds the cells from the player's stored chart. A cell's claim arrives in ReciveReward, and its
 * answer in UpdateReward, which passes the box to the manager. The handlers of both answers must
 * hide the connecting indicator themselves.
 */
#include "events/goals/reward_chart_ui.h"

#include "account/ui_controller.h"
#include "events/goals/goal_requests.h"
#include "frame/sound/game_sound.h"
#include "frame/system_manager.h"
#include "net/web/web_manager.h"
#include "platform/scene/registry.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_root.h"

REGISTER_COMPONENT(uRewardChartUI);

namespace {

constexpr float kClipMargin = 30;
/// The steps before this one are in view from the start of the strip.
constexpr int kFirstScrolledStep = 2;
constexpr float kTargetOffset = 1050, kScrollDistance = 2000, kScrollSeconds = 0.3f;

std::shared_ptr<uLevelAchieveInfo> Chart() {
    return sMGRUIController::Instance()->GetItem<uLevelAchieveInfo>(0);
}

}  // namespace

void uRewardChartUI::Init() {
    const Ref<ScrollView> view = mGridList->GetScrollView();
    // The visible part is as wide as the screen, but never narrower than the design size, with a
    // margin on top.
    view->GetComponent<Panel>()->clipSize.x = std::max(UiRoot::ScreenSize().x, UiRoot::kDesignSize.x) + kClipMargin;
    UseCells<uRewardChartSlot>(*mGridList, "prefabUI/SlotUI/prLevelRewardSlot", this);
    // A tooltip belongs to a cell that moves with the strip, so a drag closes it at both its start
    // and its end.
    view->onDragStart.Add(Action(this, &uRewardChartUI::HideTooltip));
    view->onDragEnd.Add(Action(this, &uRewardChartUI::HideTooltip));
}

void uRewardChartUI::Open() {
    SetActive(false);
    BehindIndicator(sMGR_Web::Instance()->request_ACHIEVE_LEVELUP_LIST())
        .OnAnswer({this, &uRewardChartUI::_OpenAchieveList})
        .OnFailure({this, [this] { mManager->CloseRewardChartUI(); }});
}

void uRewardChartUI::_OpenAchieveList(const std::string&) {
    sMGRSystem::Instance()->SetConnecting(false);
    SetActive(true);
    ShowRewardChart(true);
}

void uRewardChartUI::ShowRewardChart(bool abRefresh) {
    const auto chart = Chart();
    if (!chart) return;
    const int last = chart->LastIndex();
    int wanted = -1;
    mGridList->Clear();
    // The start cell takes the first place, so step i sits in cell i + 1.
    mGridList->Add(std::make_shared<uRewardChartSlotData>());
    for (int i = 0; i < chart->DataCnt(); ++i) {
        const auto step = chart->GetData(i);
        mGridList->Add(std::make_shared<uRewardChartSlotData>(step, i == 0, i == last));
        if (step->CurEventTemplate->mi_tid == mShowItemTID) wanted = i;
    }
    mGridList->Refresh();
    // A plain update leaves the strip where the player has scrolled it.
    if (!abRefresh) return;

    // The step asked for by SetRewardTID wins if it is at index 2 or later. Otherwise, also when
    // no step matched and wanted is still -1, the last reached step is used.
    const int shown = wanted >= kFirstScrolledStep ? wanted : last;
    shown >= kFirstScrolledStep ? MoveScroll(shown + 1) : mGridList->ScrollTo(last - kFirstScrolledStep);
}

void uRewardChartUI::MoveScroll(int aiTargetCell) {
    const Ref<Panel> strip = mGridList->GetScrollView()->GetComponent<Panel>();
    // The strip moves left as the cell number grows. With cells 200 wide, cell 5 gives 1050 - 1000
    // = 50, and the slide starts at 2050.
    const float end = kTargetOffset - static_cast<float>(aiTargetCell) * mGridList->cellSize.x;
    // An earlier slide would go on writing the position against the new one.
    mScrollTween.Kill();
    mScrollTween = Tween::Value(*strip, end + kScrollDistance, end, kScrollSeconds, [strip](float x) {
        Vector3 position = strip->Object()->LocalPosition();
        position.x = x;
        strip->Object()->SetLocalPosition(position);
        // The clip moves opposite to the strip, so the visible area stays in place on the screen.
        strip->clipOffset.x = -x;
    });
}

void uRewardChartUI::ReciveReward(int aiTID) {
    BehindIndicator(sMGR_Web::Instance()->request_ACHIEVE_REWARD(aiTID))
        .OnAnswer({this, &uRewardChartUI::UpdateReward});
}

void uRewardChartUI::UpdateReward(const std::string& astrJson) {
    if (const auto box = TakeClaimedBox(astrJson); box && mManager)
        mManager->OpenRewardChartRandomRewardPopUp(box->tid, box->products);
    // Reached whether or not the reply held a box, or the indicator would stay on after an
    // unreadable one.
    sMGRSystem::Instance()->SetConnecting(false);
}

void uRewardChartUI::HideTooltip() {
    // Sent by name, which is why the cell lists HideTooltip among its HANDLERS.
    for (const auto& cell : mGridList->Cells()) cell->Object()->Send("HideTooltip");
}

void uRewardChartUI::OnClick_Close() {
    // Forgets the wanted step, so the next opening goes to the last reached one unless
    // SetRewardTID is called again.
    mShowItemTID = -1;
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    mManager->CloseRewardChartUI();
}

void uRewardChartUI::TestGauge() {
    testvalue += 2;
    if (const auto chart = Chart()) {
        // Writes into the chart's own records. The cells share these steps, so a Refresh is enough
        // to show the new level.
        for (const auto& step : chart->Datas) step->CurrentCnt = testvalue;
    }
    mGridList->Refresh();
}

void uRewardChartUI::TestSpingPanel() {
    constexpr int kPreviewCell = 5;
    MoveScroll(kPreviewCell);
}
