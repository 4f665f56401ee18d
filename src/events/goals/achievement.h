// The window of achievements.
#pragma once

#include "frame/popup/dummy_base_ui.h"
#include "net/records/product_content.h"

class AchievementUIManager {
public:
    virtual void CloseAchievementUI() = 0;
    virtual void OpenAchieveRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts) = 0;

protected:
    ~AchievementUIManager() = default;
};

// TODO(#17): build it.
class uAchievement : public uDummyBaseUI {
public:
    void SetManager(Ref<AchievementUIManager> aManager) { mManager = std::move(aManager); }
    UITYPE UIType() const override { return UITYPE::ACHIEVEMENT; }
    void Open() override { SetActive(true); }
    void Close() override { SetActive(false); }
    void OnClick_Close() { mManager->CloseAchievementUI(); }
    void UpdateAchievementList() {}

private:
    Ref<AchievementUIManager> mManager;
    HANDLERS(OnClick_Close);
};
