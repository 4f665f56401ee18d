// The chart of the rewards for account levels.
#pragma once

#include "events/goals/reward_chart_slot.h"
#include "frame/popup/dummy_base_ui.h"
#include "net/records/product_content.h"

class RewardChartUIManager {
public:
    virtual void CloseRewardChartUI() = 0;
    virtual void OpenRewardChartRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts) = 0;

protected:
    ~RewardChartUIManager() = default;
};

class uRewardChartUI : public uDummyBaseUI, public RewardChartSlotManager {
public:
    void SetManager(Ref<RewardChartUIManager> aManager) { mManager = std::move(aManager); }
    /// The step to bring into view, until the window is closed by its button.
    void SetRewardTID(int aTID) { mShowItemTID = aTID; }
    UITYPE UIType() const override { return UITYPE::REWARD_CHART; }
    /// The window shows once the list has come.
    void Open() override;
    void Init() override;
    void Close() override { SetActive(false); }

    void ReciveReward(int aiTID) override;
    void UpdateReward(const std::string& astrJson);
    void UpdateList() { ShowRewardChart(false); }
    void HideTooltip();
    void OnClick_Close();

    // Previews, for whoever edits the template
    void TestGauge();
    void TestSpingPanel();

private:
    void _OpenAchieveList(const std::string& astrJson);
    /// With `abRefresh` it also scrolls to the step that matters.
    void ShowRewardChart(bool abRefresh);
    void MoveScroll(int aiTargetCell);

    Ref<RecyclingGrid> mGridList;
    int mShowItemTID = -1;
    int testvalue = 0;
    Tween mScrollTween;
    Ref<RewardChartUIManager> mManager;

    FIELDS(mGridList);
    HANDLERS(OnClick_Close, TestGauge, TestSpingPanel);
};
