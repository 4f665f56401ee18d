// The mail box.
#pragma once

#include "frame/popup/base_popup.h"
#include "net/records/product_content.h"

class PostUIManager {
public:
    virtual void OpenMailReward(const std::string& astrMessage) = 0;
    virtual void OpenMailRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts) = 0;
    virtual void ClosePostUI() = 0;
    virtual void UpdateUI() = 0;

protected:
    ~PostUIManager() = default;
};

// TODO(#17): build it.
class uPostUI : public uBasePopup {
public:
    void SetManager(Ref<PostUIManager> aManager) { mManager = std::move(aManager); }
    bool OneTimePopup() const override { return false; }
    void OnClick_Close() {
        mManager->ClosePostUI();
        Close();
    }
    void InitPacketHandler() {}
    void ClearPacketHandler() {}

private:
    Ref<PostUIManager> mManager;
    HANDLERS(OnClick_Close);
};
