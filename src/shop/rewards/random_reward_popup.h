// Lists rewards that come without a box opening.
#pragma once

#include "frame/popup/base_popup.h"
#include "net/records/product_content.h"

class RandomRewardPopupManager {
public:
    virtual void CloseRandomRewardPopup() = 0;

protected:
    ~RandomRewardPopupManager() = default;
};

// TODO(#16): build it.
class uRandomRewardPopup : public uBasePopup {
public:
    void SetManager(Ref<RandomRewardPopupManager> aManager) { mManager = std::move(aManager); }
    bool OneTimePopup() const override { return false; }
    void OnClick_Close() {
        Close();
        mManager->CloseRandomRewardPopup();
    }
    void ShowPopup_Mart(int /*aMartTID*/, const std::vector<ProductContent>& /*aProducts*/) { Open(); }
    void ShowPopup_Box(int /*aBoxTID*/, const std::vector<ProductContent>& /*aProducts*/) { Open(); }
    void ShowPopup_NewChamp(const std::vector<ProductContent>& /*aProducts*/) { Open(); }

private:
    Ref<RandomRewardPopupManager> mManager;
    HANDLERS(OnClick_Close);
};
