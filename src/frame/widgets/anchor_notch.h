// Pins its object to a side or corner of a container, or of the screen, clear of a notch in the display.
#pragma once

#include "platform/ui/widget.h"

class Camera;
class ClipPlayer;
class UiRoot;

class UIAnchor_Notch : public Component {
public:
    using Side = ::Side;

    /// No device is known to have a notch, so the inset is 0 pixels on every side.
    static int GetIPhoneNotch(Side) { return 0; }
    static bool CheckNotchDevice() { return false; }

    void OnStart() override;
    void OnUpdate() override;

    /// The one that sees the object's layer, when none is given.
    OptionalRef<Camera> uiCamera;
    OptionalRef<SceneObject> container;
    Side side = Side::Center;
    /// It disables itself once placed. Enabling it places it again.
    bool runOnlyOnce = true;
    /// In fractions of the container's size.
    Vector2 relativeOffset{0};
    Vector2 pixelOffset{0};
    bool iPhoneNotch = false;

    FIELDS(uiCamera, container, side, runOnlyOnce, relativeOffset, pixelOffset, iPhoneNotch);

private:
    /// A rectangle in the space of an object; of the world without one.
    struct Area {
        Rect rect;
        Ref<SceneObject> space;
    };

    Area ContainerArea() const;
    Vector2 PointIn(const Rect& aRect) const;
    void PlaceInContainer();
    void PlaceOnScreen();

    Ref<ClipPlayer> mAnim;
    Ref<UiRoot> mRoot;
};
