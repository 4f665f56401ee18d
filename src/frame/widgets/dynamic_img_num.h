// A signed number drawn from digit sprites, which can count up or down to a new value.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/shown_text.h"

class Sprite;

/// The sprites under `_AlignPivot` are the digits, from the ones leftwards. Each has its pivot on the right and starts
/// out showing 0. The theme's `digits` element makes one.
class uDynamicImgNum : public Component, public ShowsText {
public:
    NESTED_ENUM(eAlign, left, center, right);

    /// A value with more digits than there are sprites is logged, and the old picture stays.
    void SetDImgNumValue(int aiValue, bool abAni = false);
    void SetQMark(bool abQMark);
    void SetTintColor(Color aColor);
    int GetVisibleWidth() const { return static_cast<int>(mVisibleWidth); }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    /// The figure as drawn, with its sign and commas, or "?"; also while it counts.
    std::string ShownText() const override;

    /// Where a count is going. Writing these draws nothing.
    int mValue = 0;
    bool mQMark = false;
    /// Raised when the visible width changes.
    bool mNeedRepostion = false;

private:
    Ref<Sprite> CreateMark(const std::string& astrSpriteName) const;
    void PlaceDigits();
    void Draw(int64_t aiValue);
    void ShowDigit(int aiPlace, int aiDigit);
    void Align(float afWidth);
    float Pitch() const { return mDigitWidth + _GapX; }
    int DigitCount() const { return static_cast<int>(mDigitImgs.size()); }

    Ref<SceneObject> _AlignPivot;
    eAlign _Align = eAlign::right;
    float _GapX = 0;
    bool _UseComma = true;
    float _UpdateTick = 0.03f;
    float _AniDuration = 1;
    float _AniSize = 1.2f;
    Color _TintColor = kWhite;
    std::vector<std::string> mSpritesName = std::vector<std::string>(10);
    std::string mMinusSpriteName, mCommaSpriteName, mQMarkSpriteName;
    std::string mPlusSpriteName, mSlashSpriteName, mWaveSpriteName, mAtlas;

    std::vector<Ref<Sprite>> mDigitImgs, mCommas;
    Ref<Sprite> mMinus;
    /// What each digit sprite shows.
    std::vector<int> mDigitValue;
    /// What the picture as a whole shows, since the last draw.
    int64_t mDrawnValue = 0;
    bool mbDrawn = false, mbDrawnQMark = false;
    float mDigitWidth = 0, mCommaWidth = 0, mVisibleWidth = 0;

    bool mbAni = false;
    /// Doubles, as a float cannot hold a large purse to the coin.
    double mfAniValue = 0, mfAniDeltaValue = 0;
    float mfRemainTime = 0, mfDeltaTime = 0;

    FIELDS(_AlignPivot, _Align, _GapX, _UseComma, _UpdateTick, _AniDuration, _AniSize, _TintColor, mSpritesName,
           mMinusSpriteName, mCommaSpriteName, mQMarkSpriteName, mPlusSpriteName, mSlashSpriteName, mWaveSpriteName,
           mAtlas, mValue);
};
