// Two image numbers around a slash.
#pragma once

#include "frame/widgets/dynamic_img_num.h"

/// Both numbers are aligned right. The theme's `fraction` element makes one.
class uDynamicImgFraction : public Component {
public:
    using eAlign = uDynamicImgNum::eAlign;

    void SetFraction(int aiNumerator, int aiDenominator, bool abAni = false);
    void SetTintColor(Color aColor) { SetTintColor(aColor, aColor, aColor); }
    void SetTintColor(Color aNumerator, Color aDenominator) { SetTintColor(aNumerator, aNumerator, aDenominator); }
    void SetTintColor(Color aNumerator, Color aSlash, Color aDenominator);
    virtual void Reposition();

    /// After the numbers' updates, so that a digit gained never overlaps the slash for a frame.
    void OnLateUpdate() override;

protected:
    Ref<Sprite> _SlashSprite;
    Ref<uDynamicImgNum> _DImgNum_numerator, _DImgNum_denominator;
    eAlign _Align = eAlign::right;

    FIELDS(_SlashSprite, _DImgNum_numerator, _DImgNum_denominator, _Align);
};
