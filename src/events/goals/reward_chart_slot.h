// A cell of the level chart: its start, or one step with the bar that leads up to it.
#pragma once

#include "account/records/level_achieve_info.h"
#include "events/event_cells.h"

class ProgressBar;
class UIObjectButton;
class uCard;
class uProductTooltip_Big;
struct RewardStrData;

// Takes the claim of a step by its achievement TID. The protected destructor keeps outside code
// from deleting the window through it.
class RewardChartSlotManager {
public:
    virtual void ReciveReward(int aiTID) = 0;

protected:
    ~RewardChartSlotManager() = default;
};

struct uRewardChartSlotData : IReuseCellData {
    using Step = uLevelAchieveInfo::uAchieveData;

    // Makes the start cell: no step, and both flags false.
    uRewardChartSlotData() = default;
    uRewardChartSlotData(std::shared_ptr<Step> aInfo, bool abFirst, bool abLast)
        : mInfo(std::move(aInfo)), mFirstCell(abFirst), mLastCell(abLast) {}

    std::shared_ptr<Step> mInfo;  ///< Null for the start.
    bool mFirstCell = false;
    bool mLastCell = false;  ///< The last step that was reached, not the chart's last.
};

// Needs SetManager and an UpdateData with a step before its reward button can be used, since
// OnClick_Reward reads the manager, the data and the step unchecked.
class uRewardChartSlot : public UIReuseScrollViewCell {
public:
    void SetManager(Ref<RewardChartSlotManager> aManager) { mManager = std::move(aManager); }
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;
    int Index() const override { return mIndex; }
    void Toggle_Box();
    void OnClick_Reward() { mManager->ReciveReward(mData->mInfo->CurEventTemplate->mi_tid); }
    // Called by name from the window for each of its cells, so it must cope with a cell that has
    // drawn no step.
    void HideTooltip();

private:
    // The widgets of one reward layout. Its methods are const because they change the widgets
    // referred to and not the references, which lets mCurrentSlot be a pointer to const.
    struct RewardSlot {
        void Reset() const;
        void ShowBox(const uBoxRewardTemplate& aBox) const;
        void ShowEntry(const RewardStrData& aReward) const;
        void ShowSkin(int aiTID, bool abOfChampion) const;
        void ShowChampion(int aiTID) const;
        void ShowCard(int aiTID, std::string_view astrCount) const;

        Ref<SceneObject> mRoot, ObjCard, Effect, DisableBtn;
        Ref<Sprite> SpriteGoods, SpriteBox, SpriteSkin, SpriteChamp;
        Ref<uCard> mCard;
        Ref<Label> LabelName;
        Ref<Toggle> mToggle;
        Ref<uProductTooltip_Big> mTooltip;
        Ref<UIObjectButton> RecieveBtn;

        FIELDS(mRoot, ObjCard, Effect, DisableBtn, SpriteGoods, SpriteBox, SpriteSkin, SpriteChamp, mCard, LabelName,
               mToggle, mTooltip, RecieveBtn);
    };

    void ShowProgress();

    Ref<SceneObject> mStart, mItemContent, mPrevJoint, mPrevLine;
    Ref<Label> mCurrentLevel, mAchieveLevel;
    Ref<ProgressBar> mProgressBar;
    // Steps with mb_ach_special_reward use the large layout, the others the small one; the unused
    // one is hidden.
    RewardSlot mLargeSlot, mSmallSlot;
    // Points at mLargeSlot or mSmallSlot of this same object. It is null until the first step is
    // drawn, which Toggle_Box and HideTooltip test for.
    const RewardSlot* mCurrentSlot = nullptr;
    // Set only for a step: the start returns from UpdateData before it is stored.
    std::shared_ptr<uRewardChartSlotData> mData;
    Ref<RewardChartSlotManager> mManager;
    int mIndex = 0;

    FIELDS(mStart, mItemContent, mPrevJoint, mPrevLine, mCurrentLevel, mAchieveLevel, mProgressBar, mLargeSlot,
           mSmallSlot);
    HANDLERS(Toggle_Box, OnClick_Reward, HideTooltip);
};
