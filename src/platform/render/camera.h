// Cameras, and the ways between the world and the screen.
#pragma once

#include <span>

#include "platform/scene/component.h"

/// A view of the scene along its object's z axis. Screen points are pixels, y up; their z is the distance in front.
class Camera : public Component {
public:
    ~Camera() override;

    /// The enabled cameras on active objects, in drawing order: lowest depth first.
    static std::span<Camera* const> All();
    /// The first of them that sees the layer, or empty.
    static Ref<Camera> ForLayer(int layer);
    /// The first of them that is marked `main`, or empty.
    static Ref<Camera> Main();

    bool Sees(int layer) const { return (cullingMask >> layer & 1) != 0; }
    Rect PixelRect() const;
    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Viewport points run from 0 to 1 over the camera's rectangle.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

    /// A mask that templates write as the names of layers: "UI UI_System".
    struct LayerMask {
        uint32_t bits = Layers::kAll;

        LayerMask(uint32_t mask = Layers::kAll) : bits(mask) {}
        operator uint32_t&() { return bits; }
        operator uint32_t() const { return bits; }
    };

    bool orthographic = true;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 1;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = -100;
    float farClip = 100;
    float depth = 0;
    LayerMask cullingMask;
    /// In fractions of the screen.
    Rect viewport{0, 0, 1, 1};
    /// Painted first. The default keeps what the cameras before this one drew.
    Color background = kTransparent;
    bool main = false;

private:
    float Near() const;
    /// Half the width and height that it sees at that distance.
    Vector2 HalfViewAt(float distance) const;

    FIELDS(orthographic, orthographicSize, fieldOfView, nearClip, farClip, depth, cullingMask, viewport, background,
           main);
};

struct BindContext;
void ReadFieldText(std::string_view text, Camera::LayerMask& value, const BindContext&);
