/*
 * Splits rewards between the box opening and a list for a later popup, then opens the boxes one
 * after another. `ShowBoxOpen` resets the state, sorts each list through `CreateList` and queues
 * those that still hold something; `OpenNextBox` takes one from the queue and gives the window
 * either itself or the caller's callback as the next step. `CreateBoxOpen` has to come first, as
 * the window is used without a test once there is a box to show.
 */
#include "lobby/reward_presentation.h"

#include "account/player_manager.h"
#include "account/records/skin_info.h"
#include "data/static_table.h"
#include "frame/attach.h"
#include "frame/constants.h"
#include "shop/rewards/box_open.h"

namespace {

/// Out of the sight of the lobby's camera.
constexpr Vector3 kBoxPosition{0, -3000, 0};

bool IsCard(const ProductContent& reward) {
    return reward.added_type == E_POCKET_CONTENT_TYPE::e_CARD;
}

bool IsChampionOrSkin(const ProductContent& reward) {
    return reward.added_type == E_POCKET_CONTENT_TYPE::e_CHAMP || reward.added_type == E_POCKET_CONTENT_TYPE::e_SKIN;
}

// A card without a row does not count as a legend.
bool IsLegend(const ProductContent& reward) {
    const auto* card = IsCard(reward) ? FindRow<uCardTemplate>(reward.added_tid) : nullptr;
    return card && card->miCardGrade == E_CARD_GRADE::e_LEGEND;
}

}  // namespace

void RewardPresentation::CreateBoxOpen(const Ref<SceneObject>& aRoot) {
    if (mBoxOpenWnd) return;
    mBoxOpenWnd = InstantiateUnder<sMGRBoxOpen>("prefabUI/Popup/prPopup_BoxOpen2", aRoot);
    mBoxOpenWnd->Object()->SetLocalPosition(kBoxPosition);
    // Starts inactive because `IsBoxShown` goes by this state.
    mBoxOpenWnd->SetActive(false);
}

bool RewardPresentation::IsBoxShown() const {
    return mBoxOpenWnd && mBoxOpenWnd->Object()->IsActiveSelf();
}

// Leaves `_mCallBack` alone, since `OpenNextBox` still runs it when it finds the queue emptied.
void RewardPresentation::Clear() {
    mbReviewCase = false;
    mRewardType = RewardTypes::None;
    mTID = -1;
    _mDisplayContentsList.clear();
    _mPopupContents.clear();
}

void RewardPresentation::CreateList(Contents& aList) {
    const bool hasCard = std::ranges::any_of(aList, IsCard);
    // With a card in the list, only champions and skins go to the popup; without one, everything
    // does. A card, a skin and a third kind leave the card and the third kind in the box, while a
    // lone skin leaves an empty list.
    const auto isForPopup = [hasCard](const ProductContent& reward) { return !hasCard || IsChampionOrSkin(reward); };
    std::ranges::copy_if(aList, std::back_inserter(_mPopupContents), isForPopup);
    std::erase_if(aList, isForPopup);
    // Once set by one list it stays set for the later ones, until `Clear`.
    mbReviewCase = mbReviewCase || std::ranges::any_of(aList, IsLegend);
}

bool RewardPresentation::ShowBoxOpen(RewardTypes aType, int aTID, const Contents& aList, Action aCallback) {
    return ShowBoxOpen(aType, aTID, std::vector<Contents>{aList}, std::move(aCallback));
}

bool RewardPresentation::ShowBoxOpen(RewardTypes aType, int aTID, const std::vector<Contents>& aLists,
                                     Action aCallback) {
    Clear();
    mRewardType = aType;
    mTID = aTID;
    _mCallBack = aCallback;
    // Copied on purpose, as `CreateList` removes entries from the list it is given.
    for (Contents list : aLists) {
        CreateList(list);
        if (!list.empty()) _mDisplayContentsList.push_back(std::move(list));
    }
    // No list held a card, so the box window is not touched; the popup contents are already
    // complete when the callback runs.
    if (_mDisplayContentsList.empty()) {
        aCallback();
        return false;
    }
    DressBox();
    OpenNextBox(false);
    return true;
}

// A missing row, or no card back in use, leaves the window with the setting it had before.
void RewardPresentation::DressBox() const {
    if (mRewardType == RewardTypes::Mart) {
        if (const auto* product = FindRow<uMartTemplate>(mTID)) mBoxOpenWnd->SetBoxGradeIdx(product->mi_box_open_type);
    } else if (const auto* box = FindRow<uBoxRewardTemplate>(mTID)) {
        mBoxOpenWnd->SetBoxGradeIdx(box->mi_box_open_type);
    }
    const auto cardBack = sMGRPlayer::Instance()->FindItem<uSkinInfo>(
        [](const uSkinInfo& skin) { return skin.IsUse() && skin.SkinTemplate->mi_type == E_SKIN_TYPE::e_CARD_BACK; });
    if (cardBack) mBoxOpenWnd->SetCardBack(cardBack->SkinTemplate->ms_skin_img);
}

RewardPresentation::Contents RewardPresentation::GetDisplayContents() {
    Contents first = std::move(_mDisplayContentsList.front());
    _mDisplayContentsList.pop_front();
    return first;
}

// The callback is copied before it is called on an empty queue, so one that starts a new
// presentation can replace `_mCallBack` while it runs.
void RewardPresentation::OpenNextBox(bool abFast) {
    // An error that closes the lobby's popups may have cleared the chain.
    if (_mDisplayContentsList.empty()) return Action(_mCallBack)();
    const Contents contents = GetDisplayContents();
    // Counted after the removal: three lists give 2, 1 and 0, and at 0 the window gets the
    // caller's callback instead of another round.
    const int remaining = static_cast<int>(_mDisplayContentsList.size());
    mBoxOpenWnd->ShowPopupEx(
        contents, remaining > 0 ? Action(this, &RewardPresentation::MultipleRewardPopup) : _mCallBack, abFast);
    if (remaining > 0) mBoxOpenWnd->SetRemainCnt(remaining);
}
