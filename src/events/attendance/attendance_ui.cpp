/*
 * Runs the event window: it fetches the events, merges them into one sorted menu, and shows the
 * page that fits the type of the selected one. Opening and refetching both end in _Open, which
 * rebuilds the menu and chooses selectInfo; the pages and claims then read that shared selection
 * through a typed cast, and do nothing when the type does not fit. Claims run as routines whose
 * callbacks redraw the menu and the page. Init must come before Open, as it connects the cells and
 * pages to this window.
 */
#include "events/attendance/attendance_ui.h"

#include "account/badges/badge.h"
#include "account/player_manager.h"
#include "account/records/dummy_event_info.h"
#include "account/records/step_event_info.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/sound/game_sound.h"
#include "frame/system_manager.h"
#include "frame/widgets/icon_label.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "shop/product_tooltip.h"

REGISTER_COMPONENT(uAttendanceUI);

void uAttendanceUI::Init() {
    _mToggle->SetValue(false);
    _prIconLabel->SetActive(false);
    mbCountingDown = false;
    UseCells<uEventMenuSlot>(*_mMenuGrid, "prefabUI/SlotUI/prEventsMenuSlot", this);
    UseCells<uAttendanceSlot>(*_mGridAttendace, "prefabUI/SlotUI/prAttendanceEventSlot", this);
    // The craft and card pack pages are optional, so each is tested before use.
    if (_EventCardCraft) {
        _EventCardCraft->SetManager(this);
        _EventCardCraft->Init();
    }
    if (_EventCardPack) _EventCardPack->SetManager(this);
    for (const auto& cell : _mObjEventList) cell->SetManager(this);
    // Without a player manager the badge stays null, which is why the other methods test it before
    // use.
    if (sMGRPlayer::Check()) _mEventBadge = sMGRPlayer::Instance()->GetArrayBadge(BADGE_TYPE::EVENT);
}

void uAttendanceUI::Open() {
    uDummyBaseUI::Open();
    SetActive(true);
    // The last visit's countdown may have run out since, and would ask for the list a second time.
    mbCountingDown = false;
    // Each visit may fetch an overdue group once more, even if the last visit already did.
    mOverdueGroups.clear();
    sMGRPlayer::Instance()->SetBadgeCnt(BADGE_TYPE::EVENT_REWARD, 0);
    StartRoutine(CoOpen());
}

Routine uAttendanceUI::CoOpen() {
    // A false result means there is no list to show, so the window closes instead of staying open
    // on old content.
    if (!co_await sMGRPlayer::Instance()->CoAchieveEventList({this, &uAttendanceUI::_Open}))
        _mManager->CloseAttendanceUI();
}

void uAttendanceUI::Reopen() {
    // Remembers the group because _Open drops selectInfo and picks from a new list. Something must
    // be selected when this is called.
    _mOpenGroupID = selectInfo->GroupIndex();
    StartRoutine(sMGRPlayer::Instance()->CoAchieveEventList({this, &uAttendanceUI::_Open}));
}

// Picks the event of the remembered group, or else the first. With groups 10 and 20 in the menu, a
// wish for 20 selects the second and a wish for 30 the first. An empty list leaves selectInfo null
// and draws nothing.
void uAttendanceUI::_Open() {
    SetMenuList();
    // Dropped before the empty check, so that no record from the previous list stays selected.
    selectInfo = nullptr;
    if (_mMenuList.empty()) return;
    const auto wanted = std::ranges::find(_mMenuList, _mOpenGroupID, &uEventBaseInfo::GroupIndex);
    selectInfo = wanted == _mMenuList.end() ? _mMenuList.front() : *wanted;
    UpdateMenuList();
    ShowPage();
}

void uAttendanceUI::SetMenuList() {
    const auto player = sMGRPlayer::Instance();
    const auto append = [this](const auto& events) {
        _mMenuList.insert(_mMenuList.end(), events.begin(), events.end());
    };
    _mMenuList.clear();
    append(player->Items<uStepEventInfo>());
    append(player->Items<uMultiEventInfo>());
    append(player->Items<uDummyEventInfo>());
    // The sort is stable, so events with the same order index keep the order of appending: step
    // events, then multi events, then dummy events.
    std::ranges::stable_sort(_mMenuList, {}, &uEventBaseInfo::OrderIndex);
}

// Refills the whole grid, because the selected flag is stored in each entry and changes for two of
// them when the selection moves.
void uAttendanceUI::UpdateMenuList() {
    _mMenuGrid->Clear();
    for (const auto& event : _mMenuList) {
        if (_mEventBadge) _mEventBadge->Remove(event->GroupIndex());
        const bool isNew = _mEventBadge && _mEventBadge->IsContains(event->GroupIndex());
        // With nothing selected the first entry is highlighted. Reading the front is valid here,
        // as the loop body runs only for a list that has entries.
        const bool isSelect = event == (selectInfo ? selectInfo : _mMenuList.front());
        _mMenuGrid->Add(std::make_shared<uEventMenuData>(event, isSelect, isNew));
    }
    _mMenuGrid->Refresh();
}

void uAttendanceUI::PushMenu(int aiEventID) {
    const auto pushed = std::ranges::find(_mMenuList, aiEventID, &uEventBaseInfo::ID);
    // An ID that is no longer in the list is ignored, and the present selection stays.
    if (pushed == _mMenuList.end()) return;
    selectInfo = *pushed;
    UpdateMenuList();
    ShowPage();
}

// Reads selectInfo without a check, so callers set it first. A type without a page leaves the
// window as it is.
void uAttendanceUI::ShowPage() {
    switch (selectInfo->Type()) {
        case E_EVENT_TYPE::e_ATTENDANCE: return ShowAttendList();
        case E_EVENT_TYPE::e_FREE_CARD_OPEN: return ShowCardPackOpenEvent();
        case E_EVENT_TYPE::e_PLAY_GAME:
        case E_EVENT_TYPE::e_LEVEL: return ShowEventList();
        case E_EVENT_TYPE::e_DUMMY_EVENT: return ShowEventCardCraft();
        default: return;
    }
}

// Switches on the panel that belongs to the event type and switches off the others, then writes
// the shared title and text. Each page calls it before filling its own content. The tooltip is
// hidden, as it may belong to a cell of the page being left.
void uAttendanceUI::ShowPageHead() {
    if (!selectInfo) return;
    const int type = selectInfo->Type();
    const bool craft = type == E_EVENT_TYPE::e_DUMMY_EVENT;
    _mObjAttendance->SetActive(type == E_EVENT_TYPE::e_ATTENDANCE);
    _mObjEvent->SetActive(type == E_EVENT_TYPE::e_PLAY_GAME || type == E_EVENT_TYPE::e_LEVEL);
    _ObjEventCardCraft->SetActive(craft);
    _ObjEventCardPack->SetActive(type == E_EVENT_TYPE::e_FREE_CARD_OPEN);
    _mToolTip.Hide();
    _mLableTitle->SetText(LocalText(selectInfo->NameKey()));
    _mLableEventDesc->SetText(LocalText(craft ? selectInfo->DescKey() : selectInfo->InfoKey()));
    _mLableEventInfo->SetActive(false);
}

void uAttendanceUI::ShowEventList() {
    const auto event = Selected<uMultiEventInfo>();
    if (!event || event->Datas.empty()) return;
    ShowPageHead();
    // The number of slots is fixed by the list, not by the event. A slot without a step is hidden,
    // and steps beyond the last slot are not shown.
    for (int i = 0; i < std::ssize(_mObjEventList); ++i) {
        const auto step = event->GetData(i);
        step ? _mObjEventList[i]->SetEventSlot(event->Type(), *step) : _mObjEventList[i]->SetActive(false);
    }
    const EventProgress progress(*event);
    _mProgressBar->SetValue(progress.bar);
    _mProgressValue->SetText(EventCountText(event->Type(), progress.count));
    if (event->Event_RemainTime() > 0) mbCountingDown = true;
}

// Claims exactly the step named by the slot, unlike Reward_StepEvent, which ignores its argument.
void uAttendanceUI::PusheEventReward(int aiStepTID) {
    if (Selected<uMultiEventInfo>())
        StartRoutine(sMGRPlayer::Instance()->CoEvnetReward(aiStepTID, {this, &uAttendanceUI::OnEventRewarded}));
}

void uAttendanceUI::OnEventRewarded() {
    UpdateMenuList();
    ShowEventList();
    AnnounceReward();
}

void uAttendanceUI::ShowCardPackOpenEvent() {
    ShowPageHead();
    // The panel is switched by the page head even when the optional page component is absent; only
    // the filling is skipped.
    if (const auto event = Selected<uStepEventInfo>(); event && _EventCardPack) _EventCardPack->Init(*event);
}

void uAttendanceUI::Reward_StepEvent(int) {
    const auto event = Selected<uStepEventInfo>();
    if (!event) return;
    const Action onRewarded{this, &uAttendanceUI::OnMilestoneRewarded};
    // The step is read from the record when the claim starts, and OnMilestoneRewarded takes over
    // after it.
    StartRoutine(sMGRPlayer::Instance()->CoStepEventReward(event->CurrentTID(), onRewarded));
}

// Decides between a redraw and a refetch after a milestone. The selected ID leads to a step row,
// its group to the player's record; if that record is closed the list is fetched again, otherwise
// the page is redrawn from what is held.
void uAttendanceUI::OnMilestoneRewarded() {
    const auto player = sMGRPlayer::Instance();
    const auto* step = selectInfo ? FindRow<uAchieveEventTemplate>(selectInfo->ID) : nullptr;
    // Without a step row the test matches no record, so the flow falls to the plain redraw.
    const auto event = player->FindItem<uStepEventInfo>(
        [step](const uStepEventInfo& each) { return step && each.GroupIndex() == step->mi_ach_group_id; });
    if (event && event->IsClose()) {
        Reopen();
    } else {
        UpdateMenuList();
        ShowCardPackOpenEvent();
    }
    AnnounceReward();
    player->RefreshNotificaition(sMGRPlayer::NotificationType::ATTENDANCE);
}

// Names the level of the step in RewardTID, not of the one now being counted. Without a selection
// or a row for it, no message appears.
void uAttendanceUI::AnnounceReward() const {
    if (const auto* step = selectInfo ? FindRow<uAchieveEventTemplate>(selectInfo->RewardTID()) : nullptr)
        sMGRSystem::Instance()->ShowLobbyMessage(LocalText("Info_reward_message_03", step->mi_ach_group_lv));
}

void uAttendanceUI::OnClick_Close() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    // First, as the battle panel draws its badges when it comes back.
    if (_mEventBadge) _mEventBadge->Apply();
    _mManager->CloseAttendanceUI();
}
