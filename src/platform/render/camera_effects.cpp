/*
 * Keeps a list of the enabled effects, decides which cameras each one touches, and passes its
 * settings to the post processor. Effects join the list when enabled and leave it when disabled or
 * destroyed, so it runs in the order of enabling.
 */
#include "platform/render/camera_effects.h"

#include "platform/render/camera.h"
#include "platform/render/post_processor.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(CameraEffect);
REGISTER_COMPONENT(BlurEffect);
REGISTER_COMPONENT(RadialBlur);
REGISTER_COMPONENT(Vignette);
REGISTER_COMPONENT(PostProcessVolume);

namespace {

/// Never destroyed: components may outlive any static.
std::vector<CameraEffect*>& Effects() {
    static auto& effects = *new std::vector<CameraEffect*>;
    return effects;
}

}  // namespace

CameraEffect::~CameraEffect() {
    std::erase(Effects(), this);
}

std::span<CameraEffect* const> CameraEffect::All() {
    return Effects();
}

bool CameraEffect::Affects(const Camera& camera) const {
    const Ref<PostProcessVolume> volume = GetComponent<PostProcessVolume>();
    // A volume on the same object decides alone: once disabled it silences its effects, even if a
    // camera sits beside them.
    return volume ? volume->IsEnabled() && camera.Sees(Object()->Layer()) : camera.Object() == Object();
}

void CameraEffect::OnEnable() {
    Effects().push_back(this);
}

void CameraEffect::OnDisable() {
    std::erase(Effects(), this);
}

void BlurEffect::Apply(PostProcessor& processor) const {
    processor.Blur(passes);
}

void RadialBlur::Apply(PostProcessor& processor) const {
    processor.BlurTowards(focusPosition, blurWeight);
}

void Vignette::Apply(PostProcessor& processor) const {
    processor.ShadeCorners(color);
}
