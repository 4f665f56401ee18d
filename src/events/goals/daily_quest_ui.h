// The window of today's quests.
#pragma once

#include "frame/popup/dummy_base_ui.h"
#include "net/records/product_content.h"

class DailyQuestUIManager {
public:
    virtual void CloseDailyQuestUI() = 0;
    virtual void OpenRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts) = 0;

protected:
    ~DailyQuestUIManager() = default;
};

// TODO(#17): build it.
class uDailyQuestUI : public uDummyBaseUI {
public:
    void SetManager(Ref<DailyQuestUIManager> aManager) { mManager = std::move(aManager); }
    UITYPE UIType() const override { return UITYPE::DAILY_QUEST; }
    void Open() override { SetActive(true); }
    void Close() override { SetActive(false); }
    void OnClick_Close() { mManager->CloseDailyQuestUI(); }

private:
    Ref<DailyQuestUIManager> mManager;
    HANDLERS(OnClick_Close);
};
