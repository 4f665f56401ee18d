// Finds the spot of a panel that lies on a side of the screen, and puts its object there.
#pragma once

#include "platform/ui/widget.h"

class Camera;
class Panel;

class uLocalAnchor : public Component {
public:
    using Side = ::Side;

    /// The offset is in pixels of the screen. Without a camera both give the object's own position.
    Vector3 AnchorToWorldPosition(Side aSide, int aiX, int aiY);
    /// In the panel's space, and so is the offset.
    Vector3 AnchorToUIPosition(Side aSide, int aiX, int aiY);

    void OnCreate() override { FindCamera(); }
    void OnUpdate() override;

    Side _mAnchorType = Side::Center;
    Vector2 pixelOffset{0};
    Ref<Panel> _mPanel;
    /// It disables itself once placed. Enabling it places it again.
    bool runOnlyOnce = true;
    OptionalRef<Camera> uiCamera;

    FIELDS(_mAnchorType, pixelOffset, _mPanel, runOnlyOnce, uiCamera);

private:
    bool FindCamera();
};
