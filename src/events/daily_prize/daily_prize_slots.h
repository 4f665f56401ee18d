// The menu cell and the day cell of the daily prize window.
#pragma once

#include "account/records/daily_prize_info.h"
#include "events/event_cells.h"

// What a menu cell needs from its window: a colour for the selected entry and a way to report a
// click. The destructor is protected, so a cell cannot delete its window through this type.
class uDailyPrizeMenuSlotManager {
public:
    virtual Color GetSlotColor(int aiIndex) const = 0;
    virtual void PushMenu(int aiMartTID) = 0;

protected:
    ~uDailyPrizeMenuSlotManager() = default;
};

class DailyPrizeSlotManager {
public:
    virtual Color GetSlotColor(int aiIndex) const = 0;
    // abPressed is false on release and when a drag starts or leaves the cell; the tooltip is then
    // hidden.
    virtual void ShowTooltip(bool abPressed, const SceneObject& aCell, int aiBoxTID) = 0;

protected:
    ~DailyPrizeSlotManager() = default;
};

// One menu entry. IsSelect is set when the entry is made, so a new selection needs new entries,
// and PushMenu rebuilds the whole list.
struct uDailyPrizeMenuData : IReuseCellData {
    uDailyPrizeMenuData(std::shared_ptr<uDailyPrizeInfo> aInfo, bool abSelect)
        : _mInfo(std::move(aInfo)), IsSelect(abSelect) {}

    // Shared, so the program's record lives at least as long as the entry.
    std::shared_ptr<uDailyPrizeInfo> _mInfo;
    bool IsSelect;
};

class uDailyPrizeMenuSlot : public uMenuSlotBase {
public:
    void SetManager(Ref<uDailyPrizeMenuSlotManager> aManager) { _mManager = std::move(aManager); }
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;
    // -1 until the first UpdateData that brings data of this cell's type.
    int Index() const override { return _mData ? _mData->Index() : -1; }
    void OnClick_Menu();
    void OnUpdate() override;

private:
    std::shared_ptr<uDailyPrizeMenuData> _mData;
    Ref<uDailyPrizeMenuSlotManager> _mManager;

    HANDLERS(OnClick_Menu);
};

struct uDailyPrizeSlotData : IReuseCellData {
    explicit uDailyPrizeSlotData(std::shared_ptr<uDailyPrizeInfo::DailyPrizeData> aInfo) : _mInfo(std::move(aInfo)) {}

    // May be null; the cell then hides itself.
    std::shared_ptr<uDailyPrizeInfo::DailyPrizeData> _mInfo;
};

class uDailyPrizeSlot : public uDaySlotBase {
public:
    void SetManager(Ref<DailyPrizeSlotManager> aManager) { _mManager = std::move(aManager); }
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;
    int Index() const override { return _mData ? _mData->Index() : -1; }

private:
    void ShowDay(const uDailyPrizeInfo::DailyPrizeData& aDay);
    void ShowPrize(const uBoxRewardTemplate& aBox);
    void ReportPress(bool abPressed) override;

    Ref<Label> _mLabelTitle;
    Ref<Sprite> _mSpriteLine, _mSpriteBG;
    Ref<SceneObject> _mObjCheck, _mObjUnCheck;
    /// The look of the special day, whose prize comes with the purchase.
    Ref<Sprite> _mSpriteExpandBG;
    Ref<SceneObject> _mObjExpandCheck, _mObjExpandUnCheck;
    /// The hint that there is more to see. The template decides when it shows.
    Ref<SceneObject> _mNotice;

    // Set even when the cell hides for want of a filled box, so Index still answers for that
    // entry.
    std::shared_ptr<uDailyPrizeSlotData> _mData;
    Ref<DailyPrizeSlotManager> _mManager;

    FIELDS(_mLabelTitle, _mSpriteLine, _mSpriteBG, _mObjCheck, _mObjUnCheck, _mSpriteExpandBG, _mObjExpandCheck,
           _mObjExpandUnCheck, _mNotice);
};
