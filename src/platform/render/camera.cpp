/*
 * Keeps a list of the enabled cameras, ordered by depth whenever it is asked for, and converts
 * points between world, viewport and screen. Screen conversions add the pixel rectangle to the
 * viewport ones, and these share one measure of the visible area with the projection's
 * orthographic case. A change to that measure therefore moves picking and drawing together.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/text.h"
#include "platform/render/screen.h"
#include "platform/scene/registry.h"

namespace {

// A perspective projection needs a near plane in front of the eye, while the default `nearClip` of
// -100 suits only orthographic cameras.
constexpr float kNearestPerspective = 0.1f;

/// Never destroyed: components may outlive any static.
std::vector<Camera*>& Cameras() {
    static auto& cameras = *new std::vector<Camera*>;
    return cameras;
}

}  // namespace

void ReadFieldText(std::string_view text, Camera::LayerMask& value, const BindContext&) {
    // A new mask holds all layers, so it is cleared before the named ones are added.
    value = text == "all" ? Layers::kAll : 0;
    if (text == "all") return;
    for (const std::string& name : SplitWords(text, " ,")) value.bits |= Layers::Mask(name);
}

REGISTER_COMPONENT(Camera);

Camera::~Camera() {
    // Repeats what disabling does, so that the list never keeps a destroyed camera. Erasing an
    // absent pointer does nothing.
    std::erase(Cameras(), this);
}

void Camera::OnEnable() {
    // Joining at the end means that a newly enabled camera draws after others of equal depth.
    Cameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

std::span<Camera* const> Camera::All() {
    // An insertion sort: stable, and it writes nothing while the depths stay as they are.
    auto& cameras = Cameras();
    for (size_t i = 1; i < cameras.size(); ++i) {
        for (size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j)
            std::swap(cameras[j], cameras[j - 1]);
    }
    // This is a view of the shared list: enabling or disabling a camera while walking it can
    // invalidate it.
    return cameras;
}

Ref<Camera> Camera::ForLayer(int layer) {
    for (Camera* camera : All()) {
        if (camera->Sees(layer)) return camera;
    }
    return {};
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : All()) {
        if (camera->main) return camera;
    }
    return {};
}

Rect Camera::PixelRect() const {
    const Vector2 screen = Screen::Size();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

float Camera::Aspect() const {
    const Rect rect = PixelRect();
    return rect.height > 0 ? rect.width / rect.height : 1;
}

float Camera::Near() const {
    return orthographic ? nearClip : std::max(nearClip, kNearestPerspective);
}

// The distance matters only in perspective: with a field of view of 60 degrees, half the height at
// distance 10 is 10 * tan(30°), about 5.77.
Vector2 Camera::HalfViewAt(float distance) const {
    return Vector2(Aspect(), 1) *
           (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}

Matrix4 Camera::ViewMatrix() const {
    // Undoes the camera's placement: points are moved first, then turned back. The conjugate is
    // the inverse of a unit rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object()->Rotation())), -Object()->Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    const Vector2 half = HalfViewAt(Near());
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near(), farClip)
                        : glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), Near(), farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 seen = ViewMatrix() * Vector4(world, 1);
    const Vector2 half = HalfViewAt(seen.z);
    // Dividing by the half view gives -1 to 1, which is then mapped to 0 to 1. At a perspective
    // camera's own plane the view has no height, so the centre stands in for a division by zero.
    return {half.y == 0 ? Vector2(0.5f) : Vector2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 seen((Vector2(point) * 2.f - 1.f) * HalfViewAt(point.z), point.z);
    return Object()->Position() + Object()->Rotation() * seen;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Rect rect = PixelRect();
    const Vector3 point = WorldToViewportPoint(world);
    return {rect.x + point.x * rect.width, rect.y + point.y * rect.height, point.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Rect rect = PixelRect();
    return ViewportToWorldPoint({(screen.x - rect.x) / rect.width, (screen.y - rect.y) / rect.height, screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen, Near()});
    // Orthographic rays are parallel; perspective ones spread, so a second point on the far plane
    // gives the direction.
    if (orthographic) return {origin, Object()->Forward()};
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}
