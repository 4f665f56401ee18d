// One step in the strip of the fast-growth window.
#pragma once

#include "account/records/high_growth_info.h"
#include "frame/widgets/reuse_scroll_view_cell.h"

class Label;
class ProgressBar;
class Sprite;
class UIGrayScale;
class WidgetTween;

// Asked to list what a box holds. The protected destructor keeps outside code from deleting the
// window through it.
class HighGrowthSlotManager {
public:
    virtual void ShowProductList(const uBoxRewardTemplate& aBox) = 0;

protected:
    ~HighGrowthSlotManager() = default;
};

struct uHighGrowthSlotData : IReuseCellData {
    /// Null for the cell that the chain starts from.
    std::shared_ptr<uHighGrowthInfo> mInfo;
    // The window sets mBigCell on plain stages too, after the next special one; it only has a
    // meaning together with the stage's special reward.
    bool mFirstCell = false, mLastCell = false, mBigCell = false;
};

class uHighGrowthSlot : public UIReuseScrollViewCell {
public:
    void SetManager(Ref<HighGrowthSlotManager> aManager) { mManager = std::move(aManager); }
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;
    // 0 until the first data has come.
    int Index() const override { return mData ? mData->Index() : 0; }
    void OnClick_Box();

private:
    // One way to draw a box. The widgets are filled only when it is shown, so a hidden layout
    // keeps its old contents.
    struct RewardSlot {
        void Show(bool abShow, const uBoxRewardTemplate& aBox) const;

        Ref<SceneObject> mRoot;
        Ref<Sprite> mIcon;
        // May be absent from a layout, so Show tests it before setting the text.
        OptionalRef<Label> mName;
        FIELDS(mRoot, mIcon, mName);
    };

    void ShowState(const uHighGrowthInfo& aStage);
    void ShowReward(const uHighGrowthInfo& aStage);

    Ref<SceneObject> mStart, mContent, mLast, mDot;
    RewardSlot mNormal, mCurrent;
    Ref<UIGrayScale> mGrayScale;
    Ref<ProgressBar> mProgress;
    Ref<SceneObject> mGaugeEffect, mCurrentGauge, mPrevJoint, mPrevJoint_Fore;
    Ref<WidgetTween> TweenReward;
    FIELDS(mStart, mContent, mLast, mDot, mNormal, mCurrent, mGrayScale, mProgress, mGaugeEffect, mCurrentGauge,
           mPrevJoint, mPrevJoint_Fore, TweenReward);
    HANDLERS(OnClick_Box);

    // Also set for the start cell, with a null mInfo, so mData and mInfo have to be tested
    // separately.
    std::shared_ptr<uHighGrowthSlotData> mData;
    Ref<HighGrowthSlotManager> mManager;
};
