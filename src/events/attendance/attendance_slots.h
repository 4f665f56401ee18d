// The menu cell and the day cell of the events window.
#pragma once

#include "events/event_cells.h"

struct uAchieveEventTemplate;
struct uSkinTemplate;

// Lets a menu cell report presses without knowing the window that holds it.
class uEventMenuSlotManager {
public:
    // Takes the event's ID, not the cell's position, so a press still finds its event after the
    // menu was sorted anew.
    virtual void PushMenu(int aiEventID) = 0;

protected:
    // Protected and not virtual: a cell can call its manager through this type but cannot delete
    // it.
    ~uEventMenuSlotManager() = default;
};

class AttendanceSlotManager {
public:
    // The cell gives the tooltip its place and aiStepTID its content. False for abPressed means
    // the press has ended.
    virtual void ShowTooltip(bool abPressed, const SceneObject& aCell, int aiStepTID) = 0;

protected:
    ~AttendanceSlotManager() = default;
};

/// The skin that a step's filled box gives, or the default skin of its champion. Null when a row is missing.
const uSkinTemplate* FindRewardSkin(const uAchieveEventTemplate& aStep, const uBoxRewardTemplate& aBox);

// The two flags are fixed when the entry is built. A new selection therefore needs new entries,
// which is why the window refills the whole menu on each change.
struct uEventMenuData : IReuseCellData {
    uEventMenuData(std::shared_ptr<uEventBaseInfo> aInfo, bool abSelect, bool abNew)
        : _mInfo(std::move(aInfo)), IsSelect(abSelect), IsNew(abNew) {}

    std::shared_ptr<uEventBaseInfo> _mInfo;
    bool IsSelect, IsNew;
};

class uEventMenuSlot : public uMenuSlotBase {
public:
    void SetManager(Ref<uEventMenuSlotManager> aManager) { _mManager = std::move(aManager); }
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;
    // Gives -1 until the first data arrives, so an unfilled cell cannot pass for entry 0.
    int Index() const override { return _mData ? _mData->Index() : -1; }
    void OnClick_Menu();
    void OnUpdate() override;

private:
    Ref<SceneObject> _mObjNew, _mObjReward;
    Ref<Sprite> _TitleLine;

    std::shared_ptr<uEventMenuData> _mData;
    Ref<uEventMenuSlotManager> _mManager;

    FIELDS(_mObjNew, _mObjReward, _TitleLine);
    HANDLERS(OnClick_Menu);
};

struct uAttendanceData : IReuseCellData {
    uAttendanceData(const uAchieveEventTemplate& aDay, bool abOn, bool abComplete)
        : _mInfo(&aDay), _mIsOn(abOn), _mIsComplete(abComplete) {}

    // Not owned: the constructor stores the address of the row it is given, so the row must
    // outlive this entry. Never build one from a temporary.
    const uAchieveEventTemplate* _mInfo;
    bool _mIsOn;  ///< The next day to claim.
    // Already taken. The attendance page never sets it together with _mIsOn, since the current day
    // counts as taken only when the event is finished, and then no day is on.
    bool _mIsComplete;
};

class uAttendanceSlot : public uDaySlotBase {
public:
    void SetManager(Ref<AttendanceSlotManager> aManager) { _mManager = std::move(aManager); }
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;
    int Index() const override { return _mData ? _mData->Index() : -1; }
    /// A day without a reward to show hides the cell.
    void SetReward(const uAchieveEventTemplate& aDay, bool abOn, bool abComplete);

private:
    void ShowPicture(const uAchieveEventTemplate& aDay, const uBoxRewardTemplate& aBox);
    void ReportPress(bool abPressed) override;

    // One of on, off and special is visible at a time, while complete is switched independently on
    // top of it.
    Ref<SceneObject> _mObjComplete, _mObjOn, _mObjOff, _mObjSpecial;
    Ref<Label> _mLabelOnTitle, _mLabelOffTitle, _mLabelSpecialTitle;

    std::shared_ptr<uAttendanceData> _mData;
    Ref<AttendanceSlotManager> _mManager;

    FIELDS(_mObjComplete, _mObjOn, _mObjOff, _mObjSpecial, _mLabelOnTitle, _mLabelOffTitle, _mLabelSpecialTitle);
};
