/*
 * Shows a rate through a material that belongs to this bar alone, which is copied at creation
 * before the first rate is written.
 */
#include "frame/effects/bar_shader_fill.h"

#include "frame/log/debug.h"
#include "platform/scene/registry.h"
#include "platform/ui/picture.h"

REGISTER_COMPONENT(uBarCtrl_ShaderFill);

void uBarCtrl_ShaderFill::OnCreate() {
    mHPBar = GetComponent<Picture>();
    if (!mHPBar) return Debug::LogError("not found HP Bar:" + Name());
    if (!mHPBar->GetMaterial()) return Debug::LogError("not found Material:" + Name());
    // A clone would share the material, and so the rate.
    mHPBar->SetMaterial(mHPBar->GetMaterial()->Copy());
    SetRate(0);
}

void uBarCtrl_ShaderFill::SetRate(float afRate) {
    // The shader's number runs the other way: a rate of 0.25 writes 0.75.
    if (mHPBar && mHPBar->GetMaterial()) mHPBar->GetMaterial()->SetFloat("PositionUV_X_1", 1 - Clamp01(afRate));
}
