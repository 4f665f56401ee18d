// The attendance page of the events window: the days, the next reward and the countdown to it.
#include "account/player_manager.h"
#include "account/records/step_event_info.h"
#include "data/static_table.h"
#include "events/attendance/attendance_ui.h"
#include "frame/constants.h"
#include "frame/widgets/icon_label.h"
#include "frame/widgets/ui_util.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "shop/product_tooltip.h"

using Kind = E_ATTEND_REWARD_TYPE;

// Rebuilds the day grid and the reward panel from the selected event, and does nothing when that
// is not a step event. A count of 0 or less is read as finished: all days are then marked taken
// and none is the next to claim.
void uAttendanceUI::ShowAttendList() {
    const auto event = Selected<uStepEventInfo>();
    if (!event) return;
    ShowPageHead();

    // The row may be missing. Then no day matches, the claim state and reward panel are left
    // alone, and the grid scrolls to index 0.
    const auto* current = FindRow<uAchieveEventTemplate>(event->CurrentTID());
    const bool finished = event->CurrentCnt() <= 0;
    // Only hides the notice. Showing it is left to ShowClaimState, which runs when the loop meets
    // the current day.
    if (!finished) _mObjCheckInfo->SetActive(false);
    int currentIndex = 0;
    _mGridAttendace->Clear();
    for (const uAchieveEventTemplate* day : event->Datas) {
        if (!day) continue;
        // Compares addresses, not ids, so it relies on Datas pointing at the same table rows that
        // FindRow returns.
        if (day == current) {
            // The count before Add is the index this day is about to get. Null entries are
            // skipped, so a position in Datas would not do: for null, A, B with B current, the
            // cell index is 1, not 2.
            currentIndex = _mGridAttendace->Count();
            SetCurrentReward(day);
            ShowClaimState(*event, *day);
        }
        // With level 3 current, levels 1 and 2 are taken, 3 is the next to claim, and 4 onwards
        // are neither.
        const bool taken = finished || (current && day->mi_ach_group_lv < current->mi_ach_group_lv);
        _mGridAttendace->Add(std::make_shared<uAttendanceData>(*day, !finished && day == current, taken));
    }
    _mGridAttendace->Refresh();
    _mGridAttendace->ScrollTo(currentIndex);
    // The flag is only ever raised here. OnUpdate lowers it once the claim time has passed.
    if (event->Event_RemainTime() > 0 || event->EnableReward_RemainTime() > 0) mbCountingDown = true;
}

// Picks one of three looks. With 1 needed, a count of 1 enables the claim button; a positive count
// short of the need shows the disabled button with the countdown; a count of 0 shows the disabled
// button with the notice and no countdown.
void uAttendanceUI::ShowClaimState(const uStepEventInfo& aEvent, const uAchieveEventTemplate& aCurrent) {
    const bool finished = aEvent.CurrentCnt() <= 0, reached = aEvent.CurrentCnt() >= aCurrent.mi_ach_cnt;
    if (finished && reached) return;
    _mEnableButton->SetActive(reached);
    _mDisableBtn->SetActive(!reached);
    _mProgressDisableTime->SetActive(!reached && !finished);
    _mObjCheckInfo->SetActive(finished);
}

void uAttendanceUI::OnUpdate() {
    const auto event = mbCountingDown ? Selected<uStepEventInfo>() : nullptr;
    if (!event) return;
    const double left = event->EnableReward_RemainTime();
    // Exactly 0 is not overdue yet: it still draws an empty bar, and the refetch waits for a
    // negative value.
    if (left < 0) {
        mbCountingDown = false;
        // The insertion succeeds only the first time, so a group that comes back still overdue is
        // not fetched over and over. The flag is lowered beforehand, as the reopened page may
        // raise it again.
        if (mOverdueGroups.insert(event->GroupIndex()).second) Reopen();
        return;
    }
    // Time left shows that a new wait has begun, so the group may be fetched once more when that
    // one runs out.
    if (left > 0) mOverdueGroups.erase(event->GroupIndex());
    // The bar is a fraction of one day: half a day left gives 0.5.
    _mProgressDisableTime->SetValue(static_cast<float>(left / DateTime::kSecondsPerDay));
    _mLabelDisableTime->SetText(LocalText("event_dailylogin_reward_time", uUIUtil::GetTimeText(left)));
}

void uAttendanceUI::SetCurrentReward(const uAchieveEventTemplate* aDay) {
    const auto* box = aDay ? FindFilledBox(aDay->mi_box_tid) : nullptr;
    // A day whose filled box is not found leaves the panel as it was. Only a null day goes on to
    // empty it.
    if (aDay && !box) return;
    // Kind 0 stands for no reward, and must match none of the kinds tested below for the panel to
    // empty.
    const int kind = aDay ? aDay->mi_ach_reward_type : 0;
    const bool goods = kind == Kind::e_GP || kind == Kind::e_GEM;
    _mSpGoods->SetActive(goods);
    _mIconLabelName->SetActive(goods);
    _mSpBox->SetActive(kind == Kind::e_BOX);
    _mSpChamp->SetActive(kind == Kind::e_CHMAP_SKIN || kind == Kind::e_CHAMP);
    _mSpSkin->SetActive(kind == Kind::e_DICE_SKIN || kind == Kind::e_CARD_BACK);
    _mLabelName->SetActive(aDay && !goods);
    if (!aDay) return;

    // Closes the contents list, so that it does not stay open from the reward shown before.
    _mToggle->SetValue(false);
    if (goods) {
        ShowBoxPicture(_mSpGoods, *box);
        _mIconLabelName->SetLabel(*box->GetRewardInfo(0));
    } else if (kind == Kind::e_BOX) {
        ShowBoxPicture(_mSpBox, *box);
        _mLabelName->SetText(LocalText(box->ms_reward_name));
        BoxInfo(*box);
    } else if (kind >= Kind::e_DICE_SKIN && kind <= Kind::e_CHAMP) {
        // The range test relies on the enum keeping the skin and champion kinds between
        // e_DICE_SKIN and e_CHAMP.
        ShowRewardSkin(*aDay, *box);
    }
}

void uAttendanceUI::ShowRewardSkin(const uAchieveEventTemplate& aDay, const uBoxRewardTemplate& aBox) {
    const auto* skin = FindRewardSkin(aDay, aBox);
    // Empties the panel when the skin row is missing. The call cannot come back here, because a
    // null day returns before any picture is drawn.
    if (!skin) return SetCurrentReward(nullptr);
    _mLabelName->SetText(LocalText(skin->ms_skin_name_gskey));
    if (aDay.mi_ach_reward_type == Kind::e_CHMAP_SKIN || aDay.mi_ach_reward_type == Kind::e_CHAMP) {
        _mSpChamp->SetSpriteName(skin->ms_image_small);
    } else {
        uUIUtil::SetProductImage(_mSpSkin, uUIUtil::kProductAtlas, skin->ms_image_small);
    }
}

void uAttendanceUI::BoxInfo(const uBoxRewardTemplate& aBox) {
    ListRewards(aBox, *_prIconLabel, *_GridList, *_SpriteListBG, _mIconLabels);
}

void uAttendanceUI::Toggle_BoxReward_Info() {
    _mToggle->SetValue(!_mToggle->Value());
}

void uAttendanceUI::OnClick_Reward() {
    const auto event = Selected<uStepEventInfo>();
    if (!event) return;
    StartRoutine(sMGRPlayer::Instance()->CoStepEventReward(event->CurrentTID(), {this, &uAttendanceUI::OnDayRewarded}));
}

void uAttendanceUI::OnDayRewarded() {
    UpdateMenuList();
    ShowAttendList();
    AnnounceReward();
    sMGRPlayer::Instance()->RefreshNotificaition(sMGRPlayer::NotificationType::ATTENDANCE);
}

// Letting go hides the tooltip. So does pressing the current day, whose reward the panel already
// shows. A step or box without a row opens nothing.
void uAttendanceUI::ShowTooltip(bool abPressed, const SceneObject& aCell, int aiStepTID) {
    const auto event = Selected<uStepEventInfo>();
    if (!abPressed || (event && aiStepTID == event->CurrentTID())) return _mToolTip.Hide();
    const auto* day = event ? FindRow<uAchieveEventTemplate>(aiStepTID) : nullptr;
    if (const auto* box = day ? FindRow<uBoxRewardTemplate>(day->mi_box_tid) : nullptr)
        _mToolTip.ToggleOver(aCell, *box);
}

void uAttendanceUI::Test_SetCurrentRewardInfo() {
    // Calls ShowAttendList directly instead of _Open, so the menu and the selection are not
    // rebuilt from the fetched list.
    StartRoutine(sMGRPlayer::Instance()->CoAchieveEventList({this, &uAttendanceUI::ShowAttendList}));
}
