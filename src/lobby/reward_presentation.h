// The rewards that the lobby is showing: cards go through the box opening, and the rest waits for the reward list.
#pragma once

#include <deque>

#include "net/records/product_content.h"
#include "platform/scene/component.h"

class sMGRBoxOpen;

class RewardPresentation : public Tracked {
public:
    enum class RewardTypes { None, Box, Mart, Post };
    using Contents = std::vector<ProductContent>;

    /// A second call does nothing.
    void CreateBoxOpen(const Ref<SceneObject>& aRoot);
    void Clear();
    /// Leaves in the list what goes into its box, and keeps the rest for the reward list.
    void CreateList(Contents& aList);

    /// Opens one box for each list that holds a card, and then calls back. False, after the callback, when none does.
    bool ShowBoxOpen(RewardTypes aType, int aTID, const std::vector<Contents>& aLists, Action aCallback);
    bool ShowBoxOpen(RewardTypes aType, int aTID, const Contents& aList, Action aCallback);
    void MultipleRewardPopup() { OpenNextBox(true); }

    RewardTypes RewardType() const { return mRewardType; }
    /// Of a product for `Mart`, and otherwise of a box.
    int TID() const { return mTID; }
    /// A legend was among the cards.
    bool IsReviewCase() const { return mbReviewCase; }
    bool IsBoxShown() const;
    int PopupContentsCnt() const { return static_cast<int>(_mPopupContents.size()); }
    Contents& GetPopupContents() { return _mPopupContents; }
    /// Takes the next list to be opened. There must be one.
    Contents GetDisplayContents();

    Ref<sMGRBoxOpen> mBoxOpenWnd;

private:
    void DressBox() const;
    void OpenNextBox(bool abFast);

    RewardTypes mRewardType = RewardTypes::None;
    int mTID = -1;
    bool mbReviewCase = false;
    std::deque<Contents> _mDisplayContentsList;
    Contents _mPopupContents;
    Action _mCallBack;
};
