/*
 * Finds the box that a ray hits, either the nearest or the one drawn in front. OnEnable and
 * OnDisable keep a shared list, which BestHit searches: it filters by layer, intersects each box,
 * drops faded and clipped hits and keeps the best. A box without a size reads it from its widget
 * or panel on every call, and so follows their changes.
 */
#include "platform/ui/collider.h"

#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/ui/panel.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect_maths.h"
#include "platform/ui/widget.h"

REGISTER_COMPONENT(Collider);

namespace {

/// Well below one interface unit, and above what rounding does to a ray from the near plane.
constexpr float kSameDistance = 1e-4f;

// These are raw pointers, so a collider has to leave through OnDisable before it dies.
std::vector<Collider*> enabledColliders;

Rect FollowedRect(const Collider& collider) {
    if (const auto widget = collider.GetComponent<Widget>()) return widget->LocalRect();
    if (const auto panel = collider.GetComponent<Panel>()) return panel->ClipRect();
    return {};
}

// Climbs from the object itself to the root. The point must lie inside every enabled clipping
// panel on the way, each tested in its own space.
bool IsClippedAway(const SceneObject& object, Vector3 point) {
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        const Panel* panel = EnabledComponent<Panel>(*above);
        if (panel && panel->Clips() && !panel->ClipRect().Contains(above->WorldToLocal(point))) return true;
    }
    return false;
}

RaycastHit BestHit(const Ray& ray, float maxDistance, uint32_t layers, bool byDistance) {
    RaycastHit best;
    Placement bestPlacement;
    for (Collider* collider : enabledColliders) {
        const SceneObject& object = *collider->Object();
        if (!(layers >> object.Layer() & 1)) continue;
        const auto distance = collider->Intersect(ray);
        if (!distance || *distance > maxDistance) continue;
        const Placement placement = Placement::Of(object);
        if (placement.IsFadedOut() || IsClippedAway(object, ray.PointAt(*distance))) continue;
        if (best) {
            // Distances within the tolerance count as equal and leave the choice to drawing order.
            // Against a best hit at 10, one at 10.5 loses by distance, but one at 10.00005 is
            // judged by its placement.
            const bool distanceDecides = byDistance && std::abs(*distance - best.distance) > kSameDistance;
            if (distanceDecides ? *distance > best.distance : placement.IsBehind(bestPlacement)) continue;
        }
        best = {collider, ray.PointAt(*distance), *distance};
        bestPlacement = placement;
    }
    return best;
}

}  // namespace

RaycastHit Collider::Raycast(const Ray& ray, float maxDistance, uint32_t layers) {
    return BestHit(ray, maxDistance, layers, true);
}

RaycastHit Collider::Raycast(const Camera& camera, Vector2 screen, uint32_t layers) {
    return Raycast(camera.ScreenPointToRay(screen), kAnyDistance, layers & camera.cullingMask);
}

RaycastHit Collider::RaycastFrontmost(const Ray& ray, uint32_t layers) {
    return BestHit(ray, kAnyDistance, layers, false);
}

// The span views the live list, so enabling or disabling a collider while going through it can
// invalidate it.
std::span<Collider* const> Collider::All() {
    return enabledColliders;
}

Vector3 Collider::Size() const {
    return size == kZero ? Vector3(SizeOf(FollowedRect(*this)), 0) : size;
}

Vector3 Collider::Center() const {
    return center + Vector3(FollowedRect(*this).Centre(), 0);
}

// Zero lets the collider follow later changes of the widget's size, where the copied value would
// stay fixed.
void Collider::OnCreate() {
    // A template's size for the whole object is the widget's.
    if (const auto widget = GetComponent<Widget>(); widget && size == Vector3(widget->size, 0)) size = kZero;
}

// Moves the ray into the object's space, where the box lies along the axes, and narrows the
// stretch of ray inside it axis by axis. For half width 50, origin x -150 and direction 1, the x
// axis gives 100 to 200.
std::optional<float> Collider::Intersect(const Ray& ray) const {
    const Vector3 half = glm::abs(Size()) / 2.f;
    Matrix4 toWorld = Object()->WorldMatrix();
    // A flat object may well have a z scale of 0.
    if (Vector3(toWorld[2]) == kZero) toWorld[2] = Vector4(glm::cross(Vector3(toWorld[0]), Vector3(toWorld[1])), 0);
    // Only a box that is zero on all axes is refused, so a flat one can be hit. A matrix with
    // determinant 0 has no inverse.
    if (half == kZero || glm::determinant(toWorld) == 0) return std::nullopt;

    const Matrix4 toLocal = glm::inverse(toWorld);
    const Vector3 origin = Vector3(toLocal * Vector4(ray.origin, 1)) - Center();
    // Left unnormalised, so that the result still counts in lengths of the world ray's direction.
    const Vector3 direction = toLocal * Vector4(ray.direction, 0);
    // Starting at 0 makes a box behind the origin a miss, and one around the origin a hit at
    // distance 0.
    float enter = 0, leave = kAnyDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them, so it must start between them;
        // this also avoids dividing by zero.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float low = (-half[axis] - origin[axis]) / direction[axis];
        const float high = (half[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave && std::isfinite(enter) ? std::optional(enter) : std::nullopt;
}

void Collider::OnEnable() {
    enabledColliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(enabledColliders, this);
}
