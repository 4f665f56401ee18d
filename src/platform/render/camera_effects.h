// Blur and other effects on a camera's picture.
#pragma once

#include <span>

#include "platform/scene/component.h"

class Camera;
class PostProcessor;

/// Reworks the picture in a camera's rectangle while it is enabled. It sits beside a camera or a `PostProcessVolume`.
class CameraEffect : public Component {
public:
    ~CameraEffect() override;

    /// The enabled ones on active objects.
    static std::span<CameraEffect* const> All();
    bool Affects(const Camera& camera) const;
    virtual void Apply(PostProcessor& processor) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// It works on what earlier cameras drew, and its camera draws over the result.
    bool behind = false;

    FIELDS(behind);
};

/// By default it lies behind its camera, as for a popup.
class BlurEffect : public CameraEffect {
public:
    BlurEffect() { behind = true; }
    void Apply(PostProcessor& processor) const override;

    int passes = 2;

    FIELDS(passes);
};

/// Smears the picture towards a point.
class RadialBlur : public CameraEffect {
public:
    void Apply(PostProcessor& processor) const override;

    float blurWeight = 0.6f;
    /// In fractions of the screen.
    Vector2 focusPosition{0.5f, 0.5f};

    FIELDS(blurWeight, focusPosition);
};

/// Shades the corners.
class Vignette : public CameraEffect {
public:
    void Apply(PostProcessor& processor) const override;

    Color color{0, 0, 0, 0.6f};

    FIELDS(color);
};

/// Lends the effects on its object to every camera that sees its layer.
class PostProcessVolume : public Component {
public:
    /// Does nothing when it holds no effect of that kind.
    template <class Effect>
    void SetEffectEnabled(bool enabled) {
        if (const Ref<Effect> effect = GetComponent<Effect>()) effect->SetEnabled(enabled);
    }
};
