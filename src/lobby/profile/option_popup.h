// The options: sound, language, account and support.
#pragma once

#include "frame/popup/base_popup.h"

class OptionPopupoManager {
public:
    virtual void ChangedNickName() = 0;
    virtual void ShowErrorMessage(int aiErrorTID) = 0;
    virtual void UpdateUI() = 0;

protected:
    ~OptionPopupoManager() = default;
};

// TODO(#15): build it.
class uOptionPopup : public uBasePopup {
public:
    void SetManager(Ref<OptionPopupoManager> aManager) { mManager = std::move(aManager); }
    bool OneTimePopup() const override { return false; }
    void OnClick_Close() {
        Close();
        mManager->UpdateUI();
    }
    void InitPacketHandler() {}
    void ClearPacketHandler() {}

private:
    Ref<OptionPopupoManager> mManager;
    HANDLERS(OnClick_Close);
};
