#pragma once

#include <limits>
#include <optional>
#include <span>

#include "platform/scene/component.h"

class Camera;
class Collider;

/// `collider` is empty when nothing was hit.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point{0};
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// A box that rays and the pointer can hit while it is enabled. What a panel clips or has faded out is not hit.
class Collider : public Component {
public:
    static constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

    /// The nearest hit; of equally near ones, the one drawn in front.
    static RaycastHit Raycast(const Ray& ray, float maxDistance = kAnyDistance, uint32_t layers = Layers::kAll);
    /// Through a point of the screen, against the layers that the camera sees.
    static RaycastHit Raycast(const Camera& camera, Vector2 screen, uint32_t layers = Layers::kAll);
    /// The hit that is drawn in front, however far away.
    static RaycastHit RaycastFrontmost(const Ray& ray, uint32_t layers);
    /// The enabled ones on active objects.
    static std::span<Collider* const> All();

    /// A collider that was given no size follows the widget, or the clipping panel, on its object.
    Vector3 Size() const;
    Vector3 Center() const;
    void SetSize(Vector3 value) { size = value; }
    /// How far along the ray it is met.
    std::optional<float> Intersect(const Ray& ray) const;

    Vector3 size{0};
    /// From the centre of that widget or panel.
    Vector3 center{0};

    FIELDS(size, center);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
