// The window of events: a menu of those that run, and the page of the one selected.
#pragma once

#include <set>

#include "events/attendance/attendance_slots.h"
#include "events/attendance/event_card_pack.h"
#include "events/attendance/event_slot.h"
#include "frame/popup/dummy_base_ui.h"
#include "shop/event_card_craft.h"

class ArrayBadge;
class Grid;
class ProgressBar;
class uIconLabel;

class AttendanceUIManager {
public:
    virtual void CloseAttendanceUI() = 0;
    virtual void NotEnoughGP(int aNeedGP) = 0;
    virtual void MoveMart_CardPack() = 0;

protected:
    ~AttendanceUIManager() = default;
};

class uAttendanceUI : public uDummyBaseUI,
                      public uEventMenuSlotManager,
                      public EventSlotManager,
                      public uEventCardCraftManager,
                      public EventCardPackPageManager,
                      public AttendanceSlotManager {
public:
    void SetManager(Ref<AttendanceUIManager> aManager) { _mManager = std::move(aManager); }
    /// The event to select at the next opening. Without one of that group it is the first.
    void SetAttendanceGroupID(int aiGroupID) { _mOpenGroupID = aiGroupID; }
    UITYPE UIType() const override { return UITYPE::ATTENDANCE; }
    void Open() override;
    void Init() override;
    void Close() override { SetActive(false); }

    void PushMenu(int aiEventID) override;
    void PusheEventReward(int aiStepTID) override;
    void NotEnoughGP(int aShortfall) override {
        if (_mManager) _mManager->NotEnoughGP(aShortfall);
    }
    void MoveMart_FreeBox() override { _mManager->MoveMart_CardPack(); }
    /// Claims the step that the server is counting, whichever is named.
    void Reward_StepEvent(int aiStepTID) override;
    void ShowTooltip(bool abPressed, const SceneObject& aCell, int aiStepTID) override;

    void SetMenuList();
    void UpdateMenuList();
    void ShowEventList();
    void ShowCardPackOpenEvent();
    void ShowEventCardCraft() { ShowPageHead(); }
    void OnClick_Tooltip() { _mToolTip.Hide(); }
    void OnClick_Close();

    // The attendance page (attendance_page.cpp)
    void ShowAttendList();
    /// Null empties the panel.
    void SetCurrentReward(const uAchieveEventTemplate* aDay);
    void BoxInfo(const uBoxRewardTemplate& aBox);
    void Toggle_BoxReward_Info();
    void OnClick_Reward();
    void Test_SetCurrentRewardInfo();
    void OnUpdate() override;

private:
    template <class Event>
    std::shared_ptr<Event> Selected() const {
        return std::dynamic_pointer_cast<Event>(selectInfo);
    }

    Routine CoOpen();
    void _Open();
    /// Fetches the events again, and comes back to the selected one.
    void Reopen();
    void ShowPage();
    void ShowPageHead();
    void OnEventRewarded();
    void OnMilestoneRewarded();
    void AnnounceReward() const;

    void ShowClaimState(const uStepEventInfo& aEvent, const uAchieveEventTemplate& aCurrent);
    void ShowRewardSkin(const uAchieveEventTemplate& aDay, const uBoxRewardTemplate& aBox);
    void OnDayRewarded();

    Ref<RecyclingGrid> _mMenuGrid;
    Ref<Label> _mLableTitle, _mLableEventDesc, _mLableEventInfo;

    Ref<SceneObject> _mObjEvent;
    Ref<ProgressBar> _mProgressBar;
    Ref<Label> _mProgressValue;
    std::vector<Ref<uEventSlot>> _mObjEventList;

    Ref<SceneObject> _ObjEventCardCraft, _ObjEventCardPack;
    OptionalRef<uEventCardCraft> _EventCardCraft;
    OptionalRef<uEventCardPack> _EventCardPack;

    Ref<SceneObject> _mObjAttendance;
    Ref<RecyclingGrid> _mGridAttendace;
    Ref<Sprite> _mSpGoods, _mSpBox, _mSpChamp, _mSpSkin;
    Ref<uIconLabel> _mIconLabelName;
    Ref<Label> _mLabelName;
    /// Says that every day was taken.
    Ref<SceneObject> _mObjCheckInfo;
    Ref<Button> _mEnableButton;
    Ref<SceneObject> _mDisableBtn;
    Ref<ProgressBar> _mProgressDisableTime;
    Ref<Label> _mLabelDisableTime;
    /// Shows the list of what the current day's box holds.
    Ref<Toggle> _mToggle;
    Ref<SceneObject> _prIconLabel;
    Ref<Sprite> _SpriteListBG;
    Ref<Grid> _GridList;
    DetailTooltip _mToolTip;

    int _mOpenGroupID = 0;
    std::vector<std::shared_ptr<uEventBaseInfo>> _mMenuList;
    std::vector<Ref<uIconLabel>> _mIconLabels;
    std::shared_ptr<ArrayBadge> _mEventBadge;
    std::shared_ptr<uEventBaseInfo> selectInfo;
    Ref<AttendanceUIManager> _mManager;
    bool mbCountingDown = false;
    /// The groups that were fetched again because their claim time had passed, and have had no time left since.
    std::set<int> mOverdueGroups;

    FIELDS(_mMenuGrid, _mLableTitle, _mLableEventDesc, _mLableEventInfo, _mObjEvent, _mProgressBar, _mProgressValue,
           _mObjEventList, _ObjEventCardCraft, _ObjEventCardPack, _EventCardCraft, _EventCardPack, _mObjAttendance,
           _mGridAttendace, _mSpGoods, _mSpBox, _mSpChamp, _mSpSkin, _mIconLabelName, _mLabelName, _mObjCheckInfo,
           _mEnableButton, _mDisableBtn, _mProgressDisableTime, _mLabelDisableTime, _mToggle, _prIconLabel,
           _SpriteListBG, _GridList, _mToolTip);
    HANDLERS(Toggle_BoxReward_Info, OnClick_Reward, OnClick_Tooltip, OnClick_Close);
};
