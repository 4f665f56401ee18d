#pragma once

#include "platform/scene/component.h"

class Camera;

/// Scales what is below it so that `manualHeight` units are 2 in the world.
class UiRoot : public Component {
public:
    static constexpr Vector2 kDesignSize{1920, 1080};

    /// The screen in interface units: the design size, with one side longer on a screen of another shape.
    static Vector2 ScreenSize();
    /// Interface units in one pixel of the screen.
    static float PixelSizeAdjustment();
    static float ActiveHeight() { return ScreenSize().y; }

    float manualWidth = kDesignSize.x;
    float manualHeight = kDesignSize.y;
    /// This camera is made to see the whole design size.
    OptionalRef<Camera> camera;

    FIELDS(manualWidth, manualHeight, camera);

    void OnCreate() override;
};
