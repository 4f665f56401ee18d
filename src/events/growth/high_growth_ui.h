// The window of the fast-growth stages.
#pragma once

#include "events/growth/high_growth_slot.h"
#include "frame/popup/dummy_base_ui.h"
#include "net/records/product_content.h"
#include "net/web/web_ticket.h"

// What the window asks of its owner: each popup is opened by the implementer, not by the window
// itself. The destructor is protected and not virtual, so an owner cannot be deleted through this
// interface.
class HighGrowthUIManager {
public:
    virtual void CloseHighGrowthUI() = 0;
    virtual void OpenSFGProductPopup(const uBoxRewardTemplate& aBox) = 0;
    virtual void OpenSFGQuickStartPopup(int aStageTID) = 0;
    virtual void OpenSFGTIPPopup(int aStageTID) = 0;
    virtual void OpenSFGGuidePopup() = 0;
    virtual void OpenRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts) = 0;

protected:
    ~HighGrowthUIManager() = default;
};

class uHighGrowthUI : public uDummyBaseUI, public HighGrowthSlotManager {
public:
    // The manager is not among the FIELDS, so it has to be handed over here before the buttons can
    // do anything: Clicked answers false until then.
    void SetManager(Ref<HighGrowthUIManager> aManager) { mManager = std::move(aManager); }
    UITYPE UIType() const override { return UITYPE::HIGH_GROWTH; }
    void Init() override;
    /// Asks for the chain, and stays hidden until it has come.
    void Open() override;
    // Hides the window and nothing more; the manager is not told, and a list that is still on its
    // way is not dropped here.
    void Close() override { SetActive(false); }
    void ShowProductList(const uBoxRewardTemplate& aBox) override;

    void OnClick_Close();
    void OnClick_TotalReward_List();
    void OnClick_Guide();
    // These are about the first open stage, and do nothing without one.
    void OnClick_Reward_List();
    void OnClick_Quest_Tip();
    void OnClick_QuickMove();
    void OnClick_Reward();

private:
    void _OpenHighGrowth(const std::string& astrJson);
    void OnListFailed();
    // Takes the same box TID and product list that OpenRandomRewardPopUp of the manager expects.
    void OnRewarded(int aBoxTID, const std::vector<ProductContent>& aProducts);
    void ShowCurrentHighGrowthInfo();
    void ShowHighGrowthList(bool abRefresh);
    void MoveScroll(int aiTargetCell);
    /// Plays the buttons' sound. False without a manager.
    bool Clicked() const;

    Ref<Label> mLabelCnt, mLabelMissionName, mRewardName;
    Ref<Sprite> mRewardIcon;
    Ref<SceneObject> mQuickMove, mReward, mDisable;
    Ref<RecyclingGrid> mGridList;
    // Lists the scene references of this window. A new reference belongs both in the declarations
    // above and here; mManager and mListRequest are left out, as they are set at run time.
    FIELDS(mLabelCnt, mLabelMissionName, mRewardName, mRewardIcon, mQuickMove, mReward, mDisable, mGridList);
    HANDLERS(OnClick_Close, OnClick_TotalReward_List, OnClick_Guide, OnClick_Reward_List, OnClick_Quest_Tip,
             OnClick_QuickMove, OnClick_Reward);

    Ref<HighGrowthUIManager> mManager;
    WebTicket mListRequest;
};
