/*
 * Draws a cell of the fast-growth strip and opens the reward list when its box is clicked.
 * UpdateData keeps the data, shows either the start or a stage, and for a stage draws first its
 * state and then its reward. Both parts read the cell's flags from mData, so it must be stored
 * before they run.
 */
#include "events/growth/high_growth_slot.h"

#include "account/player_manager.h"
#include "data/tables/shop_tables.h"
#include "events/event_cells.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/gray_scale.h"
#include "platform/anim/widget_tween.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uHighGrowthSlot);

void uHighGrowthSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    const auto data = std::dynamic_pointer_cast<uHighGrowthSlotData>(aData);
    if (!data) return;
    mData = data;
    mStart->SetActive(!data->mInfo);
    mContent->SetActive(data->mInfo != nullptr);
    if (!data->mInfo) return;
    ShowState(*data->mInfo);
    ShowReward(*data->mInfo);
}

void uHighGrowthSlot::ShowState(const uHighGrowthInfo& aStage) {
    const bool done = aStage.State() == uHighGrowthInfo::States::CLOSE;
    mLast->SetActive(mData->mLastCell);
    mPrevJoint->SetActive(!mData->mFirstCell);
    mPrevJoint_Fore->SetActive(!mData->mFirstCell && done);
    mProgress->SetValue(done ? 1 : 0);
    // A reused cell may still be playing the animation of another stage, so a finished stage
    // rewinds it and stops it.
    if (done) {
        TweenReward->ResetToBeginning();
        TweenReward->SetEnabled(false);
    } else {
        TweenReward->PlayForward();
    }
    mGaugeEffect->SetActive(aStage.IsOpen());
    // Check() guards Instance(). The gauge marks the open stage only while plays are left, whereas
    // the effect above needs an open stage alone.
    mCurrentGauge->SetActive(aStage.IsOpen() && sMGRPlayer::Check() && sMGRPlayer::Instance()->SFGPlaysLeft() > 0);
    mGrayScale->SetGrayEffect(done);
}

void uHighGrowthSlot::ShowReward(const uHighGrowthInfo& aStage) {
    const bool special = aStage.GrowthTemplate()->mb_sfg_special_reward;
    // One of three is shown: the dot for a plain stage, mCurrent for a special one in a big cell,
    // and mNormal for any other special one.
    mDot->SetActive(!special);
    mCurrent.Show(special && mData->mBigCell, *aStage.BoxRewardTemplate());
    mNormal.Show(special && !mData->mBigCell, *aStage.BoxRewardTemplate());
}

void uHighGrowthSlot::RewardSlot::Show(bool abShow, const uBoxRewardTemplate& aBox) const {
    mRoot->SetActive(abShow);
    if (!abShow) return;
    ShowBoxPicture(mIcon, aBox);
    if (mName) mName->SetText(LocalText(aBox.ms_reward_name));
}

void uHighGrowthSlot::OnClick_Box() {
    // Null before the first data and on the start cell, where a click does nothing. Plain stages
    // show no box, so they are skipped too.
    const auto stage = mData ? mData->mInfo : nullptr;
    if (mManager && stage && stage->GrowthTemplate()->mb_sfg_special_reward)
        mManager->ShowProductList(*stage->BoxRewardTemplate());
}
