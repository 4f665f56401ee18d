/*
 * Fills the lines of the two lists in the ranking window: players with medal, name and score, and
 * season rewards with grade, colours and box contents. The grids reuse cells, so each UpdateData
 * sets again what the last entry may have changed, such as the selection mark, the medal or the
 * position. Clicks and colour choices go through the manager of the cell.
 */
#include "events/ranking/rank_slots.h"

#include "account/match_grade.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/icon_label.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uRankInfoSlot);
REGISTER_COMPONENT(uSeasonRewardSlot);

namespace {

constexpr const char* kMedals[] = {"NewLobby_Icon_Medal_Gold", "NewLobby_Icon_Medal_Silver",
                                   "NewLobby_Icon_Medal_Bronze"};
constexpr float kMyRowX = 40;
constexpr int kTopRows = 3;
// The values are positions in the colour sets behind GetColor, so their order must match the
// configured one.
enum ColorSet { kTopColors, kChallengerColors, kLeagueColors };

}  // namespace

void ShowChampImage(SceneObject& aImages, int aiChampTID) {
    aImages.SetActive(true);
    // The images are children whose names contain the champion's TID in digits. All others are
    // hidden, and a TID of 0 hides every one.
    for (const auto& image : aImages.Children())
        image->SetActive(aiChampTID != 0 && Contains(image->Name(), ToText(aiChampTID)));
}

std::string RankRateText(int aiRankPoint) {
    const auto* rank = FindRow<uRankTemplate>(aiRankPoint);
    return rank ? LocalText("Info_season_rank_rate", rank->mf_rank_rate) : "-";
}

void uRankInfoSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    const auto data = std::dynamic_pointer_cast<RankContent>(aData);
    if (!data) return;
    mIndex = data->Index();
    const RankingInfo& info = data->mRankInfo;
    ObjSelect->SetActive(false);
    ShowChampImage(*TransChampImg, info.champType);
    // Places 1 to 3 have medals: place 1 takes entry 0, place 3 entry 2. Place 0 and places from 4
    // on show none, and the check keeps the index in range.
    const bool hasMedal = info.ranking >= 1 && info.ranking <= std::ssize(kMedals);
    SpriteIcon->SetActive(hasMedal);
    if (hasMedal) SpriteIcon->SetSpriteName(kMedals[info.ranking - 1]);
    AlignLabelRank->SetText(ToText(info.ranking));
    LabelName->SetText(info.nick.value_or(""));
    LabelScore->SetText(ToText(info.challScore));
    // Binds the position in the grid, which ShowRankInfo uses to find the entry again.
    Button->onClick.Set(NamedCall{this, "OnClick_RankInfoSlot", {mIndex}});
}

void uRankInfoSlot::OnClick_RankInfoSlot(int aiIndex) {
    ObjSelect->SetActive(true);
    mManager->ShowRankInfo(aiIndex, *Object());
}

void uSeasonRewardSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    if (const auto data = std::dynamic_pointer_cast<uSeasonRewardData>(aData)) SetSeasonReward(*data);
}

void uSeasonRewardSlot::SetSeasonReward(const uSeasonRewardData& aData) {
    mIndex = aData.Index();
    const uSeasonRewardTemplate& row = *aData.mSeasonRewardTemplate;
    const Vector3 position = mRoot->LocalPosition();
    // The player's own row is shifted to x 40. Other rows are put back to zero, since the cell may
    // have shown the player's row before.
    mRoot->SetLocalPosition(aData.IsMyRank ? Vector3(kMyRowX, position.y, position.z) : Vector3(0));
    mMyGrade->SetActive(aData.IsMyRank);
    mMatchGrade->SetRank(row.mi_season_rank_type, -1, -1, -1, -1, row.mi_season_ranking_min);
    mGradeName->SetText(LocalText(row.ms_season_reward_name));

    const bool challenger = row.mi_season_rank_type == E_RANK_TYPE::eRT_CHALLENGER;
    const ColorSet set = mIndex < kTopRows ? kTopColors : challenger ? kChallengerColors : kLeagueColors;
    const RankRewardColor colors = mManager->GetColor(set);
    mGradeName->SetColor(colors.ColorLabel);
    mBG->SetColor(colors.ColorBg);
    if (const auto* box = FindRow<uBoxRewardTemplate>(row.mi_season_mail_itemtid)) ShowBoxLines(mIconLabelReward, *box);
}
