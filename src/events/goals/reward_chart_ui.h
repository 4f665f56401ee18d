// The chart of the rewards for account levels.
#pragma once

#include "frame/popup/dummy_base_ui.h"
#include "net/records/product_content.h"

class RewardChartUIManager {
public:
    virtual void CloseRewardChartUI() = 0;
    virtual void OpenRewardChartRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts) = 0;

protected:
    ~RewardChartUIManager() = default;
};

// TODO(#17): build it.
class uRewardChartUI : public uDummyBaseUI {
public:
    void SetManager(Ref<RewardChartUIManager> aManager) { mManager = std::move(aManager); }
    UITYPE UIType() const override { return UITYPE::REWARD_CHART; }
    void Open() override { SetActive(true); }
    void Close() override { SetActive(false); }
    void OnClick_Close() { mManager->CloseRewardChartUI(); }
    void SetRewardTID(int /*aTID*/) {}
    void UpdateList() {}

private:
    Ref<RewardChartUIManager> mManager;
    HANDLERS(OnClick_Close);
};
