// The window of the daily prize programs.
#pragma once

#include "frame/popup/dummy_base_ui.h"
#include "shop/daily_prize_ui_manager.h"

// TODO(#17): build it.
class uDailyPrizeUI : public uDummyBaseUI {
public:
    void SetManager(Ref<DailyPrizeUIManager> aManager) { mManager = std::move(aManager); }
    UITYPE UIType() const override { return UITYPE::DAILY_PRIZE; }
    void Open() override { SetActive(true); }
    void Close() override { SetActive(false); }
    void OnClick_Close() { mManager->CloseDailyPrizeUI(); }

private:
    Ref<DailyPrizeUIManager> mManager;
    HANDLERS(OnClick_Close);
};
