// The window of the ranking and the season rewards.
#pragma once

#include "frame/popup/dummy_base_ui.h"

class RankInfoUIManager {
public:
    virtual void CloseRankInfo() = 0;
    virtual void ShowLobbyMessage(const std::string& astrText) = 0;
    virtual void UpdateUI() = 0;

protected:
    ~RankInfoUIManager() = default;
};

// TODO(#17): build it.
class uRankInfoUI : public uDummyBaseUI {
public:
    void SetManager(Ref<RankInfoUIManager> aManager) { mManager = std::move(aManager); }
    UITYPE UIType() const override { return UITYPE::RANK_INFO; }
    void Open() override { SetActive(true); }
    void Close() override { SetActive(false); }
    void OnClick_Close() { mManager->CloseRankInfo(); }

private:
    Ref<RankInfoUIManager> mManager;
    HANDLERS(OnClick_Close);
};
