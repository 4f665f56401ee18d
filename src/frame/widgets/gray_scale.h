// Greys out the sprites and labels under its object.
#pragma once

#include "platform/scene/component.h"

class Label;
class Sprite;

class UIGrayScale : public Component {
public:
    /// It reaches the widgets that were there at the first call. Taking the grey off leaves every label white.
    void SetGrayEffect(bool abGray);
    void ApplyGray() { SetGrayEffect(true); }
    void UnusableGray() { SetGrayEffect(false); }

    float GrayScale = 1;
    float Bright = 1;

    FIELDS(GrayScale, Bright);

private:
    std::vector<Ref<Sprite>> sp;
    std::vector<Ref<Label>> lb;
};
