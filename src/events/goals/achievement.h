// The window of achievements.
#pragma once

#include "events/goals/achievement_slot.h"
#include "frame/popup/dummy_base_ui.h"
#include "net/records/product_content.h"

class uAccordionTabMgr;

// The window closes through its owner: OnClick_Close only asks for it, and Close is what hides the
// window.
class AchievementUIManager {
public:
    virtual void CloseAchievementUI() = 0;
    virtual void OpenAchieveRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts) = 0;

protected:
    ~AchievementUIManager() = default;
};

// Acts as the manager of its own slots, so a click on a slot's reward button comes back to
// ReciveReward here.
class uAchievement : public uDummyBaseUI, public AchieveSlotManager {
public:
    void SetManager(Ref<AchievementUIManager> aManager) { mManager = std::move(aManager); }
    UITYPE UIType() const override { return UITYPE::ACHIEVEMENT; }
    void Open() override;
    void Init() override;
    void Close() override { SetActive(false); }

    void ReciveReward(int aiTID) override;
    // Takes the answer to a claim. Without a box in it the popup is skipped, but the list and the
    // badge are still refreshed.
    void UpdateReward(const std::string& astrJson);
    void UpdateAchievementList();
    /// Only tab 0 has a page.
    void SelectTab(int aiTabID);
    void OnClick_Tab(int aiTabID);
    void OnClick_Close();

private:
    struct Achievement {
        Ref<SceneObject> _mRoot;
        Ref<RecyclingGrid> _GridList;

        FIELDS(_mRoot, _GridList);
    };

    void RequestList();
    void ShowList();

    Ref<uAccordionTabMgr> _sTabMgr;
    Achievement _mAchievement;
    /// The game time of the last request for the list; -1 for none.
    double _mopenTime = -1;
    Ref<AchievementUIManager> mManager;

    FIELDS(_sTabMgr, _mAchievement);
    // OnClick_Tab is not listed because Init binds it by member pointer, not by name.
    HANDLERS(OnClick_Close);
};
