// A rank as an emblem: the league's picture, a row of stars, and the tier or the challenger points.
#pragma once

#include "platform/scene/component.h"

class Grid;
class Label;
class Picture;
class Sprite;
class uDynamicImgNum;

class uMatchGrade : public Component {
public:
    static constexpr const char* kTemplate = "prefabUI/SlotUI/prMatchGrade";

    struct GradeStar {
        Ref<Sprite> _mSpriteRoot, _mSpriteStar;
        Ref<Picture> _mTextureOutLine;
        FIELDS(_mSpriteRoot, _mSpriteStar, _mTextureOutLine);
    };

    /// `aRank` is an `E_RANK_TYPE`.
    void SetRank(int aRank, int aTier, int StarCnt, int MaxStarCnt, int ChallengerPoint, int ChallengerRank);
    /// The same from the rank table. Without a row for that rank point it changes nothing and gives false.
    bool SetRankPoint(int aRankPoint, int ChallengerPoint, int ChallengerRank);
    void ShowGradeTexture(int aiRank);

    static std::optional<std::string> GetStarSpriteName(std::string_view format, int aiRank);
    static Color GetLabelColor(int aiRank);
    static Color GetStarBGColor(int aiRank);
    static Color GetOutLineColor(int aiRank);

private:
    void ShowChallenger(int aRank, int ChallengerPoint, int ChallengerRank);
    void ShowTier(int aRank, int aTier);
    void ShowStars(int aRank, int StarCnt, int MaxStarCnt);

    // Previews, for whoever edits the template
    void GradeBronze() { SetRank(100, 1, 0, 5, 0, 0); }
    void GradeSilver() { SetRank(101, 1, 0, 5, 0, 0); }
    void GradeGold() { SetRank(102, 1, 0, 5, 0, 0); }
    void GradePlatinum() { SetRank(103, 1, 0, 5, 0, 0); }
    void GradeDiamond() { SetRank(104, 1, 0, 5, 0, 0); }
    void GradeMaster() { SetRank(105, 1, 0, 5, 0, 0); }
    void GradeChallenger() { SetRank(106, 1, 0, 5, 1999, 0); }
    void GradeRanker() { SetRank(106, 1, 0, 5, 1999, 50); }
    HANDLERS(GradeBronze, GradeSilver, GradeGold, GradePlatinum, GradeDiamond, GradeMaster, GradeChallenger,
             GradeRanker);

    Ref<Grid> _mGrid;
    std::array<Ref<SceneObject>, 8> _mGradeObjs;
    std::vector<GradeStar> _mStarArray;
    Ref<Label> _mTextPoint;
    Ref<Sprite> _mSpritePointBG;
    Ref<uDynamicImgNum> _mTextChallengerRank;
    FIELDS(_mGrid, _mGradeObjs, _mStarArray, _mTextPoint, _mSpritePointBG, _mTextChallengerRank);
};
