// The window with the player's record.
#pragma once

#include "frame/popup/dummy_base_ui.h"

class PersonalInfoUIManager {
public:
    virtual void ShowLobbyMessage(const std::string& astrText) = 0;
    virtual void UpdateUI() = 0;
    virtual void ClosePersonalInfo() = 0;

protected:
    ~PersonalInfoUIManager() = default;
};

// TODO(#15): build it.
class uPersonalInfoUI : public uDummyBaseUI {
public:
    void SetManager(Ref<PersonalInfoUIManager> aManager) { mManager = std::move(aManager); }
    UITYPE UIType() const override { return UITYPE::PERSONAL_INFO; }
    void Open() override { SetActive(true); }
    void Close() override { SetActive(false); }
    void OnClick_Close() { mManager->ClosePersonalInfo(); }

private:
    Ref<PersonalInfoUIManager> mManager;
    HANDLERS(OnClick_Close);
};
