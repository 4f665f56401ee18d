/*
 * Fills the popup at the end of a season and leads the player through its pages. ShowSeasonResult
 * writes all three pages at once, and the two Next handlers only change which page root is active,
 * so no data has to be kept for later steps. Closing hides the popup first and then tells the
 * manager, which must have been set by then.
 */
#include "events/ranking/season_result_popup.h"

#include "account/match_grade.h"
#include "data/static_table.h"
#include "events/ranking/rank_slots.h"
#include "frame/constants.h"
#include "platform/scene/registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "shop/package_reward_slot.h"

REGISTER_COMPONENT(uSeasonResultPopup);

namespace {

constexpr float kPageFadeSeconds = 0.35f;

}  // namespace

void uSeasonResultPopup::ShowSeasonResult(int aSeasonTID, int aBoxRewardTID, int aNextSeasonTID, int aRankPoint,
                                          int aChellPoint, int aChellRank, int aRewardPoint, int aNextRankPoint) {
    Open();
    mEndInfo.Show(LocalText("popup_season_result01", aSeasonTID), aRankPoint, aChellPoint, aChellRank);
    mRewardInfo.Show(LocalText("popup_season_result07", aSeasonTID), aBoxRewardTID, aRewardPoint);
    // The start page has no points or rank of this kind to pass on, so it hands over the fixed
    // pair -1 and 0.
    mStartInfo.Show(LocalText("popup_season_start01", aNextSeasonTID), aNextRankPoint, -1, 0);
    FadeInPage(mEndInfo.mRoot);
}

void uSeasonResultPopup::RankPage::Show(std::string_view astrTitle, int aRankPoint, int aChellPoint,
                                        int aChellRank) const {
    LabelTitle->SetText(astrTitle);
    // The result drives both the emblem and the text, so a failed lookup also clears what an
    // earlier showing left behind.
    const bool known = mMatchGrade->SetRankPoint(aRankPoint, aChellPoint, aChellRank);
    mMatchGrade->SetActive(known);
    LabelPercent->SetText(known ? RankRateText(aRankPoint) : "");
}

void uSeasonResultPopup::SeasonRewardInfo::Show(std::string_view astrTitle, int aBoxTID, int aRewardPoint) const {
    LabelTitle->SetText(astrTitle);
    std::vector<RewardStrData> rewards;
    if (const auto* box = FindRow<uBoxRewardTemplate>(aBoxTID)) {
        rewards = box->mRewardList;
        // The list is a copy, so the table row stays as it is. A box with 2 rewards and 50 points
        // gives 3 entries, the star last; with 0 points it stays at 2.
        if (aRewardPoint > 0) rewards.emplace_back(E_PRODUCT_CONTENT_TYPE_NAME::e_STAR, ToText(aRewardPoint), "", "");
    }
    // Runs over the slots, not the rewards: with 4 slots and 3 rewards, slots 0 to 2 are filled
    // and slot 3 is switched off.
    for (size_t i = 0; i < slot.size(); ++i) {
        slot[i]->SetActive(i < rewards.size());
        if (i < rewards.size()) slot[i]->SetRewardSlot(rewards[i]);
    }
    // Comes after the loop, because the layout depends on which slots are active.
    if (const auto row = mRoot->GetComponentInChildren<Grid>(Search::WithInactive)) row->Reposition();
}

void uSeasonResultPopup::FadeInPage(const Ref<SceneObject>& aPage) {
    for (const auto& page : {mEndInfo.mRoot, mRewardInfo.mRoot, mStartInfo.mRoot}) page->SetActive(page == aPage);
    FadeIn(kPageFadeSeconds);
}

void uSeasonResultPopup::OnClick_Next() {
    FadeInPage(mRewardInfo.mRoot);
}

void uSeasonResultPopup::OnClick_Next_2() {
    FadeInPage(mStartInfo.mRoot);
}

void uSeasonResultPopup::OnClick_Close() {
    Close();
    mManager->CloseSeasonResult();
}
