// The window of the fast-growth stages.
#pragma once

#include "frame/popup/dummy_base_ui.h"
#include "net/records/product_content.h"

struct uBoxRewardTemplate;

class HighGrowthUIManager {
public:
    virtual void CloseHighGrowthUI() = 0;
    virtual void OpenSFGProductPopup(const uBoxRewardTemplate& aBox) = 0;
    virtual void OpenSFGQuickStartPopup(int aStageTID) = 0;
    virtual void OpenSFGTIPPopup(int aStageTID) = 0;
    virtual void OpenSFGGuidePopup() = 0;
    virtual void OpenRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts) = 0;

protected:
    ~HighGrowthUIManager() = default;
};

// TODO(#14): build it.
class uHighGrowthUI : public uDummyBaseUI {
public:
    void SetManager(Ref<HighGrowthUIManager> aManager) { mManager = std::move(aManager); }
    UITYPE UIType() const override { return UITYPE::HIGH_GROWTH; }
    void Open() override { SetActive(true); }
    void Close() override { SetActive(false); }
    void OnClick_Close() { mManager->CloseHighGrowthUI(); }

private:
    Ref<HighGrowthUIManager> mManager;
    HANDLERS(OnClick_Close);
};
