/*
 * Shows a number by giving each decimal digit its own sprite and then centring the row on its
 * pivot.
 */
#include "frame/widgets/sprite_number.h"

#include "frame/widgets/extention_transform.h"
#include "platform/core/text.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uSpriteNumber);

void uSpriteNumber::SetNumber(int aiNumber) {
    // Widened to 64 bits first, because the absolute value of the smallest int does not fit an
    // int.
    miNumber = std::abs(static_cast<int64_t>(aiNumber));
    int64_t rest = miNumber;
    float width = 0;
    for (size_t place = 0; place < _SpriteNumberArray.size(); ++place, rest /= 10) {
        Sprite& digit = *_SpriteNumberArray[place];
        const bool shown = place == 0 || rest > 0;
        digit.SetActive(shown);
        if (!shown) continue;
        digit.SetSpriteName(ToText(rest % 10));
        digit.SetNativeSize();
        // Digits grow leftwards from 0: three of width 10 sit at -5, -15 and -25, and the pivot
        // moves by 15.
        extentionTransform::SetLocalPositionX(_TransNumberArray.at(place), -digit.Width() / 2 - width);
        width += digit.Width();
    }
    extentionTransform::SetLocalPositionX(_TransPivot, width / 2);
}

void uSpriteNumber::SetAlpha(float afAlpha) {
    for (const auto& digit : _SpriteNumberArray) digit->SetAlpha(afAlpha);
}
