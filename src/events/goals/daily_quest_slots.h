// The cells of the daily quest window.
#pragma once

#include "account/records/daily_quest_info.h"
#include "events/event_cells.h"
#include "platform/app/device.h"

class ProgressBar;
class uBadgeIcon;
class uDynamicImgFraction;

// The protected destructor keeps outside code from deleting a window through this interface.
class DailyQuestMenuSlotManager {
public:
    virtual void PushMenu(int aiTID) = 0;

protected:
    ~DailyQuestMenuSlotManager() = default;
};

struct uDailyQuestMenuData : IReuseCellData {
    uDailyQuestMenuData(std::string astrTitleKey, bool abSelect, int aiBadgeCnt)
        : TitleKey(std::move(astrTitleKey)), IsSelect(abSelect), BadgeCnt(aiBadgeCnt) {}

    std::string TitleKey;
    bool IsSelect;
    int BadgeCnt;
};

/// The menu's one entry, which counts down to the daily reset.
class uDailyQuestMenuSlot : public uMenuSlotBase {
public:
    // Also sets up the badge, whose count UpdateData changes later.
    void SetManager(Ref<DailyQuestMenuSlotManager> aManager);
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;
    int Index() const override { return _mData ? _mData->Index() : 0; }
    // Measured against the UTC clock. It drops below zero once ResetTime has passed, until
    // UpdateData fetches the next refresh time.
    double RemainTime() const { return ResetTime - Clock::UtcNow(); }
    void OnUpdate() override;

private:
    Ref<Sprite> _TitleLine;
    Ref<uBadgeIcon> _Badge;
    // Null until UpdateData gets data of the right type; OnUpdate draws no time and Index gives 0
    // before that.
    std::shared_ptr<uDailyQuestMenuData> _mData;
    // Starts as the time of creation, so RemainTime is zero or less before the first UpdateData.
    DateTime ResetTime = Clock::UtcNow();
    Ref<DailyQuestMenuSlotManager> _mManager;

    FIELDS(_TitleLine, _Badge);
};

// Receives the clicks of a quest's row. Both calls name the quest by its ID, and a swap passes its
// SlotID as well.
class DailyQuestSlotManager {
public:
    virtual void RewardQuest(int aiQuestTID) = 0;
    virtual void RefreshQuest(int aiQuestTID, int aiSlotID) = 0;

protected:
    ~DailyQuestSlotManager() = default;
};

// Shares ownership of the quest, so the record stays alive for the cell even if the list it came
// from lets go of it.
struct DailyQuestSlotData : IReuseCellData {
    explicit DailyQuestSlotData(std::shared_ptr<uDailyQuestInfo> aInfo) : info(std::move(aInfo)) {}

    std::shared_ptr<uDailyQuestInfo> info;
};

class uDailyQuestSlot : public UIReuseScrollViewCell {
public:
    void SetManager(Ref<DailyQuestSlotManager> aManager) { _mManager = std::move(aManager); }
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;
    int Index() const override { return mIndex; }
    // Both click handlers use the manager and the quest unchecked, so SetManager and an UpdateData
    // with quest data must come first.
    void OnClick_RefreshQuest() { _mManager->RefreshQuest(_mQuestinfo->ID, _mQuestinfo->SlotID); }
    void OnClick_Reward() { _mManager->RewardQuest(_mQuestinfo->ID); }

private:
    /// An object for each state of a quest.
    struct ButtonGroup {
        void Show(bool abShown, uDailyQuestInfo::States aState) const;

        Ref<SceneObject> Root, Close, Complete, Progress;

        FIELDS(Root, Close, Complete, Progress);
    };

    void ShowReward(const uBoxRewardTemplate* aBox);

    // UpdateData shows one of the two and hides the other, by the quest's IsSpecial.
    ButtonGroup _mNormal, _mSpecial;
    // Exactly one of this pair is active after UpdateData.
    Ref<SceneObject> _mRefresh, _mDisableRefresh;
    Ref<Sprite> _mRewardImg;
    Ref<ProgressBar> _mProgressBar;
    Ref<uDynamicImgFraction> _PrgressValue;
    Ref<Label> _mName;
    Ref<uIconLabel> _mIconLabel;
    Ref<DailyQuestSlotManager> _mManager;
    std::shared_ptr<uDailyQuestInfo> _mQuestinfo;
    int mIndex = 0;

    // Lists the scene's parts only; the manager, the quest and the index are set at run time by
    // SetManager and UpdateData.
    FIELDS(_mNormal, _mSpecial, _mRefresh, _mDisableRefresh, _mRewardImg, _mProgressBar, _PrgressValue, _mName,
           _mIconLabel);
    HANDLERS(OnClick_RefreshQuest, OnClick_Reward);
};
