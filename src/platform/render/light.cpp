/*
 * Keeps the enabled lights in a list in the order they were enabled, and searches it from the back
 * for one whose layer is in the mask.
 */
#include "platform/render/light.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(Light);

namespace {

/// Never destroyed: components may outlive any static.
std::vector<Light*>& Lights() {
    static auto& lights = *new std::vector<Light*>;
    return lights;
}

}  // namespace

Light::~Light() {
    // Covers a light destroyed while still enabled; otherwise there is nothing left to erase.
    std::erase(Lights(), this);
}

const Light* Light::ForLayers(uint32_t mask) {
    const auto found = std::find_if(Lights().rbegin(), Lights().rend(),
                                    [&](const Light* light) { return (mask >> light->Object()->Layer() & 1) != 0; });
    return found == Lights().rend() ? nullptr : *found;
}

void Light::OnEnable() {
    Lights().push_back(this);
}

void Light::OnDisable() {
    std::erase(Lights(), this);
}
