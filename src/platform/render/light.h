// The light on meshes.
#pragma once

#include "platform/scene/component.h"

/// Sunlight along its object's z axis, for the cameras that see its layer. Without one there is a soft default.
class Light : public Component {
public:
    ~Light() override;

    /// The one that was enabled last among those layers, or null.
    static const Light* ForLayers(uint32_t mask);

    void OnEnable() override;
    void OnDisable() override;

    Color color;
    float intensity = 0.6f;
    Color ambient{0.5f, 0.5f, 0.55f, 1};

    FIELDS(color, intensity, ambient);
};
