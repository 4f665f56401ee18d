// A centred number without a sign, for damage and healing.
#pragma once

#include "platform/scene/component.h"

class Sprite;

/// Its sprites are named "0" to "9". The theme's `hitNumber` element makes one.
class uSpriteNumber : public Component {
public:
    void SetNumber(int aiNumber);
    void SetAlpha(float afAlpha);

private:
    OptionalRef<SceneObject> _TransScale;
    Ref<SceneObject> _TransPivot;
    /// From the ones leftwards.
    std::vector<Ref<Sprite>> _SpriteNumberArray;
    std::vector<Ref<SceneObject>> _TransNumberArray;

    int64_t miNumber = 0;

    FIELDS(_TransScale, _TransPivot, _SpriteNumberArray, _TransNumberArray);
};
