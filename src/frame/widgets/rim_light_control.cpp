/*
 * Copies its fields into global shader values at the start. A field changed later has no effect
 * until `Refresh` is called again.
 */
#include "frame/widgets/rim_light_control.h"

#include "platform/render/material.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(RimLightControl);

void RimLightControl::Refresh() const {
    Shader::SetGlobalColor("_SceneColor", m_mainColor);
    Shader::SetGlobalColor("_RimColor", m_rimColor);
    Shader::SetGlobalFloat("_RimPower", m_rimPower);
    Shader::SetGlobalFloat("_RimRate", m_rimRate);
}
