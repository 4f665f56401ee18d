/*
 * Turns a rank into the state of the emblem's widgets. SetRankPoint looks the rank up in the table
 * and hands it to SetRank, which picks between the challenger view and the tier view and then
 * fills the star row. The colours, the star sprite names and the choice of league picture come
 * from one table, kLeagues. SetRank leaves the result in the widgets and keeps no copy of the
 * rank, so a change of rank means calling it again.
 */
#include "account/match_grade.h"

#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/custom_color.h"
#include "frame/widgets/dynamic_img_num.h"
#include "platform/scene/registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uMatchGrade);

namespace {

using Rank = E_RANK_TYPE;
using Palette = CustomColor;

constexpr int kLastRanker = 50;
constexpr const char* tierText[] = {"I", "II", "III", "IV", "V"};

// One row per league picture. A null word means that the league has no star sprite.
struct League {
    int rank;
    const char* word;
    Color label, star, outline;
};

/// In the order of the grade pictures.
constexpr League kLeagues[] = {
    {Rank::eRT_BRONZE, "Bronze", Palette::RankBronze, Palette::RankStarBronze, Palette::RankOutLineBronze},
    {Rank::eRT_SILVER, "Silver", Palette::RankSilver, Palette::RankStarSilver, Palette::RankOutLineSilver},
    {Rank::eRT_GOLD, "Gold", Palette::RankGold, Palette::RankStarGold, Palette::RankOutLineGold},
    {Rank::eRT_PLATINUM, "Platinum", Palette::RankPlatinum, Palette::RankStarPlatinum, Palette::RankOutLinePlatinum},
    {Rank::eRT_DIAMOND, "Diamond", Palette::RankDiamond, Palette::RankStarDiamond, Palette::RankOutLineDiamond},
    {Rank::eRT_MASTER, "Master", Palette::RankMaster, Palette::RankStarMaster, Palette::RankOutLineMaster},
    {Rank::eRT_CHALLENGER, "Challenger", Palette::RankChallenger, Palette::RankStarBronze, Palette::RankOutLineBronze},
    {Rank::eRT_RANKER, nullptr, Palette::RankBronze, Palette::RankStarBronze, Palette::RankOutLineBronze}};

/// An unknown rank has the ranker's colours and no star.
const League& LeagueOf(int rank) {
    const auto found = std::ranges::find(kLeagues, rank, &League::rank);
    // The fallback steps back from the end to the last row, so the ranker's row has to stay last
    // in the table.
    return found != std::end(kLeagues) ? *found : *std::prev(found);
}

}  // namespace

std::optional<std::string> uMatchGrade::GetStarSpriteName(std::string_view format, int aiRank) {
    const char* word = LeagueOf(aiRank).word;
    // With "Grade_Icon_{0}" and the gold rank this gives "Grade_Icon_Gold".
    return word ? std::optional(Format(format, word)) : std::nullopt;
}

Color uMatchGrade::GetLabelColor(int aiRank) {
    return LeagueOf(aiRank).label;
}
Color uMatchGrade::GetStarBGColor(int aiRank) {
    return LeagueOf(aiRank).star;
}
Color uMatchGrade::GetOutLineColor(int aiRank) {
    return LeagueOf(aiRank).outline;
}

void uMatchGrade::ShowGradeTexture(int aiRank) {
    // Picture i belongs to row i of kLeagues, so the two must keep the same order and length. A
    // rank that is not in the table hides all the pictures.
    for (size_t i = 0; i < _mGradeObjs.size(); ++i) _mGradeObjs[i]->SetActive(kLeagues[i].rank == aiRank);
}

bool uMatchGrade::SetRankPoint(int aRankPoint, int ChallengerPoint, int ChallengerRank) {
    const auto* row = FindRow<uRankTemplate>(aRankPoint);
    if (row)
        SetRank(row->mi_rank_type, row->mi_rank_tier, row->mi_rank_nowstar, row->mi_rank_maxstar, ChallengerPoint,
                ChallengerRank);
    return row != nullptr;
}

void uMatchGrade::SetRank(int aRank, int aTier, int StarCnt, int MaxStarCnt, int ChallengerPoint, int ChallengerRank) {
    SetActive(true);
    // Relies on the challenger and ranker values lying above the other leagues in E_RANK_TYPE.
    const bool challenger = aRank >= Rank::eRT_CHALLENGER;
    _mGrid->SetActive(!challenger);
    challenger ? ShowChallenger(aRank, ChallengerPoint, ChallengerRank) : ShowTier(aRank, aTier);
    ShowStars(aRank, StarCnt, MaxStarCnt);
}

void uMatchGrade::ShowChallenger(int aRank, int ChallengerPoint, int ChallengerRank) {
    // The position decides this, not aRank: 1 to 50 shows the ranker's picture and the number,
    // while 0 or 51 shows the plain challenger picture without one.
    const bool ranker = ChallengerRank >= 1 && ChallengerRank <= kLastRanker;
    ShowGradeTexture(ranker ? Rank::eRT_RANKER : Rank::eRT_CHALLENGER);
    _mTextChallengerRank->SetActive(ranker);
    if (ranker) _mTextChallengerRank->SetDImgNumValue(ChallengerRank, false);
    _mTextPoint->SetActive(ranker || ChallengerPoint > 0);
    // A ranker without points keeps the label switched on, with blanks in place of a number.
    _mTextPoint->SetText(ChallengerPoint > 0 ? ToText(ChallengerPoint) : "    ");
    if (ChallengerPoint > 0) _mTextPoint->SetColor(GetLabelColor(aRank));
    _mSpritePointBG->SetColor(GetLabelColor(aRank));
}

void uMatchGrade::ShowTier(int aRank, int aTier) {
    ShowGradeTexture(aRank);
    _mTextChallengerRank->SetActive(false);
    // Tiers count from 1, so tier 4 reads index 3 and shows "IV". Tiers 0 and 6 have no numeral
    // and hide the label.
    const bool hasNumeral = aTier >= 1 && aTier <= std::ssize(tierText);
    _mTextPoint->SetActive(hasNumeral);
    if (!hasNumeral) return;
    _mTextPoint->SetText(tierText[aTier - 1]);
    _mTextPoint->SetColor(GetLabelColor(aRank));
    _mSpritePointBG->SetColor(GetLabelColor(aRank));
}

void uMatchGrade::ShowStars(int aRank, int StarCnt, int MaxStarCnt) {
    for (int i = 0; i < std::ssize(_mStarArray); ++i) {
        const GradeStar& star = _mStarArray[i];
        // With 2 stars of 5, the first five slots appear and the first two of them are lit. Slots
        // beyond the length of _mStarArray cannot be shown, whatever the maximum.
        star._mSpriteRoot->SetActive(i < MaxStarCnt);
        star._mSpriteRoot->SetColor(GetStarBGColor(aRank));
        star._mTextureOutLine->SetColor(GetOutLineColor(aRank));
        star._mSpriteStar->SetActive(i < StarCnt);
        star._mSpriteStar->SetSpriteName(GetStarSpriteName("Grade_Icon_{0}", aRank).value_or(""));
    }
    // Comes after the loop because the loop changes which slots are active.
    _mGrid->Reposition();
}
