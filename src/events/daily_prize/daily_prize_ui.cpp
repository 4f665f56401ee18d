/*
 * Runs the window that lists the programs and shows either the days of the selected one or its
 * purchase page. Open starts a routine on the player manager that fetches the programs; _Open then
 * selects the first one, builds the menu and shows the program, and a menu click does the same
 * through PushMenu. The methods share selectInfo, which has to be set before ShowContents or
 * ShowProductPage runs. Purchase pages are built once and kept, while the menu and day lists are
 * filled anew.
 */
#include "events/daily_prize/daily_prize_ui.h"

#include "account/player_manager.h"
#include "data/static_table.h"
#include "frame/sound/game_sound.h"
#include "frame/widgets/icon_label.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "shop/product_tooltip.h"

REGISTER_COMPONENT(uDailyPrizeUI);

namespace {

constexpr Color kFallbackSlotColor = Color::FromBytes(255, 186, 13);
/// A list of no more days than this leaves room for the notice.
constexpr int kMostDaysWithNotice = 12;

struct Schedule {
    std::string_view mark, key;
};
// Matches a reward's Opt2 to the key of its title, so a mark of 2 gives
// cashshop_Dailyprize_Everyday.
constexpr Schedule kSchedules[] = {
    {"1", "cashshop_Dailyprize_Direct"},
    {"2", "cashshop_Dailyprize_Everyday"},
    {"3", "cashshop_Dailyprize_28Day"},
};

}  // namespace

void uDailyPrizeUI::Init() {
    UseCells<uDailyPrizeMenuSlot>(*_mMenuGrid, "prefabUI/SlotUI/prDailyPrizeMenuSlot", this);
    UseCells<uDailyPrizeSlot>(*_mSlotGrid, "prefabUI/SlotUI/prDailyPrizeSlot", this);
}

void uDailyPrizeUI::Open() {
    uDummyBaseUI::Open();
    SetActive(true);
    _mToolTip.Hide();
    // Not hosted here: after a purchase that gave cards, the box opening keeps the whole lobby inactive.
    sMGRPlayer::Instance()->StartRoutine(CoOpen());
}

Routine uDailyPrizeUI::CoOpen() {
    if (!co_await sMGRPlayer::Instance()->CoDailyPrizeInfoList({this, &uDailyPrizeUI::_Open}))
        _mManager->CloseDailyPrizeUI();
}

void uDailyPrizeUI::_Open() {
    // Dropping the old selection makes UpdateMenuList choose the first program of the fetched
    // list.
    selectInfo = nullptr;
    UpdateMenuList();
    ShowDailyPrize();
}

void uDailyPrizeUI::UpdateMenuList() {
    _mMenuGrid->Clear();
    for (const auto& program : sMGRPlayer::Instance()->Items<uDailyPrizeInfo>()) {
        if (!selectInfo) selectInfo = program;
        // Compares pointers, not IDs, so a selection kept from a record that has since been
        // replaced would mark no entry.
        _mMenuGrid->Add(std::make_shared<uDailyPrizeMenuData>(program, program == selectInfo));
    }
    _mMenuGrid->Refresh();
}

void uDailyPrizeUI::PushMenu(int aiMartTID) {
    // If nothing is found, selectInfo is null and UpdateMenuList falls back to the first program.
    selectInfo = sMGRPlayer::Instance()->FindItem<uDailyPrizeInfo>(aiMartTID);
    UpdateMenuList();
    ShowDailyPrize();
}

void uDailyPrizeUI::ShowDailyPrize() {
    _mToolTip.Hide();
    if (!selectInfo) return;
    SetBGColor(selectInfo->MenuColorIndex());
    const bool owned = selectInfo->IsExist();
    _mRootContents->SetActive(owned);
    _mRootProduct->SetActive(!owned);
    owned ? ShowContents() : ShowProductPage();
}

void uDailyPrizeUI::ShowContents() {
    for (int i = 0; i < std::ssize(_InfoSlotArray); ++i)
        _InfoSlotArray[i].Show(selectInfo->MartTemplate()->GetRewardInfo(i));
    ShowRemainTime();
    _mLabelTitle->SetText(LocalText(selectInfo->NameKey()));
    _mBottomNotice->SetActive(selectInfo->DataCnt() <= kMostDaysWithNotice);
    ShowDays();
}

void uDailyPrizeUI::InfoLabel::Show(const RewardStrData* aReward) const {
    _mTitle->SetActive(aReward != nullptr);
    if (!aReward) return _iconLabel->SetActive(false);
    const auto* schedule = std::ranges::find(kSchedules, aReward->Opt2, &Schedule::mark);
    if (schedule != std::end(kSchedules)) {
        _mTitle->SetText(LocalText(schedule->key));
    } else if (!aReward->Opt2.empty()) {
        // A mark outside the table hides the title, while an empty one leaves it with the text it
        // already has.
        _mTitle->SetActive(false);
    }
    _iconLabel->SetLabel(*aReward);
}

void uDailyPrizeUI::ShowRemainTime() {
    const double left = selectInfo->Event_RemainTime();
    mbCountingDown = left > 0;
    _mProgressRemainTime->SetActive(mbCountingDown);
    if (!mbCountingDown) return;
    const double length = static_cast<double>(selectInfo->LastDay()) * DateTime::kSecondsPerDay;
    // With 28 days in all and 7 left, the bar stands at 0.25. A length of 0 gives an empty bar
    // instead of a division by zero.
    _mProgressRemainTime->SetValue(length > 0 ? static_cast<float>(left / length) : 0);
    _mLbelRemainTime->SetText(EndTimeText(left));
}

void uDailyPrizeUI::ShowDays() {
    _mSlotGrid->Clear();
    int lastSettled = -1;
    for (const auto& day : selectInfo->Datas) {
        // Count is read before Add, so it is this day's own index. With RECEIVE, FAIL, PROGRESS,
        // PROGRESS the grid scrolls to 1; with no settled day it is given -1.
        if (day->State() != uDailyPrizeInfo::DailyPrizeData::States::PROGRESS) lastSettled = _mSlotGrid->Count();
        _mSlotGrid->Add(std::make_shared<uDailyPrizeSlotData>(day));
    }
    _mSlotGrid->Refresh();
    _mSlotGrid->ScrollTo(lastSettled);
}

void uDailyPrizeUI::ShowProductPage() {
    for (const auto& page : _mProductPage) page->SetActive(false);
    // Pages are told apart by the Mart ID they got in Init, so a program visited before reuses its
    // page and only has its price refreshed.
    const auto built = std::ranges::find(_mProductPage, selectInfo->ID, [](const auto& page) { return page->TID(); });
    if (built != _mProductPage.end()) {
        (*built)->SetActive(true);
        return (*built)->Refresh();
    }
    const auto page = InstantiateUnder<uDailyPrizeProductPage>(
        Format("prefabUI/SlotUI/{0}", selectInfo->ResourceName()), _mRootProduct);
    if (!page) return;
    page->SetManager(this);
    // Init gives the page its TID; without it, a later search would miss the page and build a
    // second one.
    page->Init(*selectInfo->MartTemplate());
    _mProductPage.push_back(page);
    page->SetActive(true);
}

void uDailyPrizeUI::SetBGColor(int aiIndex) {
    if (aiIndex < 0 || aiIndex >= std::ssize(_mBGColorArray)) return;
    const BGColor& colors = _mBGColorArray[aiIndex];
    _mTopBg->SetColor(colors._mCloud);
    _mMidBg->SetColor(colors._mBase);
    _mBotBg->SetColor(colors._mCloud);
}

Color uDailyPrizeUI::GetSlotColor(int aiIndex) const {
    return aiIndex >= 0 && aiIndex < std::ssize(_mSlotColorArray) ? _mSlotColorArray[aiIndex] : kFallbackSlotColor;
}

void uDailyPrizeUI::ShowTooltip(bool abPressed, const SceneObject& aCell, int aiBoxTID) {
    // A release, or a box ID without a row, leaves box null and hides the tooltip.
    const auto* box = abPressed ? FindRow<uBoxRewardTemplate>(aiBoxTID) : nullptr;
    box ? _mToolTip.ToggleOver(aCell, *box) : _mToolTip.Hide();
}

void uDailyPrizeUI::OnUpdate() {
    if (mbCountingDown && selectInfo) ShowRemainTime();
}

void uDailyPrizeUI::OnClick_Close() {
    // With no selection, OnUpdate stops refreshing the countdown.
    selectInfo = nullptr;
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    _mManager->CloseDailyPrizeUI();
}
