// The window of today's quests.
#pragma once

#include "events/goals/daily_quest_slots.h"
#include "frame/popup/dummy_base_ui.h"
#include "net/records/product_content.h"

// What the window asks of its owner: to close it, and to show the contents of a claimed box.
class DailyQuestUIManager {
public:
    virtual void CloseDailyQuestUI() = 0;
    virtual void OpenRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts) = 0;

protected:
    ~DailyQuestUIManager() = default;
};

/// It draws the quests of the last lobby information, and asks for no list.
class uDailyQuestUI : public uDummyBaseUI, public DailyQuestMenuSlotManager, public DailyQuestSlotManager {
public:
    void SetManager(Ref<DailyQuestUIManager> aManager) { _mManager = std::move(aManager); }
    UITYPE UIType() const override { return UITYPE::DAILY_QUEST; }
    void Open() override;
    void Init() override;
    void Close() override { SetActive(false); }

    // The menu has a single entry, which is drawn as selected from the start, so there is nothing
    // to switch to.
    void PushMenu(int) override {}
    void RewardQuest(int aiQuestTID) override;
    void RefreshQuest(int aiQuestTID, int aiSlotID) override;

    // Rebuilds both grids and the texts. Open calls it, and it is also the callback of a swap.
    void ShowDailyQuestList();
    // The callback of a claim, so its parameters have to match RewardCallback.
    void OpenRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts);
    void OnClick_Close();

private:
    Ref<RecyclingGrid> _mMenuGrid, _mGridAttendace;
    Ref<Label> _mLableTitle, _mLabelInfo;
    Ref<DailyQuestUIManager> _mManager;

    FIELDS(_mMenuGrid, _mGridAttendace, _mLableTitle, _mLabelInfo);
    HANDLERS(OnClick_Close);
};
