/*
 * Lays out two numbers and a slash as one block. The numbers raise mNeedRepostion when their
 * widths change; the late update clears both flags and places all three parts again, from the
 * right edge leftwards.
 */
#include "frame/widgets/dynamic_img_fraction.h"

#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uDynamicImgFraction);

void uDynamicImgFraction::SetFraction(int aiNumerator, int aiDenominator, bool abAni) {
    _DImgNum_numerator->SetDImgNumValue(aiNumerator, abAni);
    _DImgNum_denominator->SetDImgNumValue(aiDenominator, abAni);
}

void uDynamicImgFraction::SetTintColor(Color aNumerator, Color aSlash, Color aDenominator) {
    _DImgNum_numerator->SetTintColor(aNumerator);
    _SlashSprite->SetColor(aSlash);
    _DImgNum_denominator->SetTintColor(aDenominator);
}

void uDynamicImgFraction::OnLateUpdate() {
    if (!_DImgNum_numerator->mNeedRepostion && !_DImgNum_denominator->mNeedRepostion) return;
    _DImgNum_numerator->mNeedRepostion = _DImgNum_denominator->mNeedRepostion = false;
    Reposition();
}

void uDynamicImgFraction::Reposition() {
    const float numerator = _DImgNum_numerator->GetVisibleWidth();
    const float denominator = _DImgNum_denominator->GetVisibleWidth();
    const float slash = std::trunc(_SlashSprite->Width());
    const float width = numerator + slash + denominator;
    // The right edge of the block. With widths 40, 10 and 60, aligned left, it is 110: the
    // denominator ends there, the slash is centred at 45 and the numerator ends at 40, so the
    // block starts at 0.
    const float end = _Align == eAlign::left ? width : _Align == eAlign::center ? width / 2 : 0;

    _DImgNum_denominator->Object()->SetLocalPosition({end, 0, 0});
    _SlashSprite->Object()->SetLocalPosition({end - denominator - slash / 2, 0, 0});
    _DImgNum_numerator->Object()->SetLocalPosition({end - denominator - slash, 0, 0});
}
