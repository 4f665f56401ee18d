// A model's looks: brightness, the hit flash, hiding and dissolving.
#include "battleview/actors/model_control.h"
#include "battleview/board/world_manager.h"
#include "frame/define.h"
#include "frame/log/debug.h"
#include "platform/render/renderer.h"

namespace {

using enum E_MATERIAL_TYPE;

// The types whose shaders take the dissolve values; for other types the amount, colours and range
// are skipped.
bool Dissolves(E_MATERIAL_TYPE type) {
    return type == eMT_DISSOLVE || type == eMT_DISSOLVE_Y;
}

void SetDissolveAmount(const uModelControl::Materials& materials, float amount) {
    for (const auto& material : materials) material->SetFloat("_DissolveAmount", amount);
}

}  // namespace

void uModelControl::SetActiveRenderer(int aiIndex, bool abIsActive) {
    // An index outside the list is ignored.
    if (_DEFINE::Verify::InArray(aiIndex, GetRendererCount())) _RendererList[aiIndex]->SetEnabled(abIsActive);
}

void uModelControl::SetBright(float afBright) {
    mfMatBright = afBright;
    for (const auto& renderer : _RendererList) renderer->SharedMaterial()->SetFloat("_BrightnessAmount", afBright);
}

void uModelControl::SetMaterialValueCallback(const Callback<void(Material&)>& aCallback) const {
    // Works on the materials that the renderers show now, not on the cached looks. A material
    // shared by two renderers is visited twice.
    for (const auto& renderer : _RendererList) aCallback(*renderer->SharedMaterial());
}

void uModelControl::ReApplyShader() {
    SetMaterialValueCallback([](Material& material) {
        // Looks the shader up again by its name and keeps the current one if none is found.
        if (const Shader* shader = Shader::Find(material.GetShader().name)) material.SetShader(*shader);
    });
}

void uModelControl::SetMaterial(E_MATERIAL_TYPE aeMaterialType, float afDuration, float afShaderTime, Color aFirstColor,
                                Color aSecondColor, float afValue1, float afValue2) {
    if (!_DEFINE::Verify::InArray(ToInt(aeMaterialType), ToInt(eMT_MAX)))
        return Debug::LogWarning(Name() + " / Material Error / " + EnumName(aeMaterialType));
    // Only a look without a time limit becomes the one to fall back on. A flash of 0.2 s leaves
    // meDefaultMatType alone, and MaterialUpdate returns to it afterwards.
    if (afDuration == 0) meDefaultMatType = aeMaterialType;
    meChangeMatType = aeMaterialType;
    mfMatDurationTime = afDuration;
    mfMatUpdateEndTime = std::abs(afShaderTime);
    mfMatUpdateTime = 0;
    // Has to be set before MaterialUpdateInit, which reads it to choose the starting amount.
    mbMatUpdateReverse = afShaderTime < 0;

    Materials& materials = mMaterialArray[ToInt(aeMaterialType)];
    // Each type's materials are built on first use and kept, so later changes of look just swap
    // pointers.
    if (materials.empty()) materials = CreateMaterialArray(aeMaterialType);
    MaterialUpdateInit(aeMaterialType, materials);
    SetMaterialAddValue(aeMaterialType, materials, aFirstColor, aSecondColor, afValue1, afValue2);
    // Material i belongs to renderer i, so the order of _RendererList must not change once
    // materials are built.
    for (size_t i = 0; i < materials.size(); ++i) _RendererList[i]->SetSharedMaterial(materials[i]);
    // Brightness is stored in the material, so the one just put on may still hold an old value.
    SetBright(mfMatBright);
}

uModelControl::Materials uModelControl::CreateMaterialArray(E_MATERIAL_TYPE aeMaterialType) {
    Materials& own = mMaterialArray[ToInt(eMT_DEFAULT)];
    // The model's own materials are collected before another look replaces them on the renderers.
    // Starting at own.size() adds just the missing ones, so a second call adds nothing.
    for (size_t i = own.size(); i < _RendererList.size(); ++i) own.push_back(_RendererList[i]->OwnMaterial());
    const MaterialPtr look =
        aeMaterialType == eMT_DEFAULT ? nullptr : sMGRWorld::Instance()->GetMaterial(aeMaterialType);
    // The default type, or a type the world has no material for, shows the model's own materials.
    if (!look) return own;

    Materials materials;
    for (const auto& original : own) {
        // The hit flash needs the image too: a cut-out face would flash as a square.
        materials.emplace_back(look->Copy())->SetMainTexture(original->MainTexture());
    }
    return materials;
}

void uModelControl::MaterialUpdateInit(E_MATERIAL_TYPE aeMaterialType, const Materials& aMaterialArray) const {
    // Sets the first frame's amount, so a reused material doesn't show where its last dissolve
    // ended: 0 going forwards, 1 going backwards.
    if (Dissolves(aeMaterialType)) SetDissolveAmount(aMaterialArray, mbMatUpdateReverse ? 1 : 0);
}

void uModelControl::SetMaterialAddValue(E_MATERIAL_TYPE aeMaterialType, const Materials& aMaterialArray,
                                        Color aFirstColor, Color aSecondColor, float afValue1, float afValue2) {
    if (!Dissolves(aeMaterialType)) return;
    for (const auto& material : aMaterialArray) {
        material->SetColor("_FirstColor", aFirstColor);
        material->SetColor("_SecondColor", aSecondColor);
        if (aeMaterialType != eMT_DISSOLVE_Y) continue;
        material->SetVector("_DissolvePos", {0, afValue1, 0, 0});
        material->SetFloat("_DissolveRange", afValue2);
    }
}

void uModelControl::MaterialUpdate(float afUpdateTime) {
    if (mfMatDurationTime > 0) {
        mfMatDurationTime -= afUpdateTime;
        // Falling back passes a shader time of 0, which clears mfMatUpdateEndTime, so the dissolve
        // step below is skipped in this update.
        if (mfMatDurationTime <= 0) SetMaterial(meDefaultMatType, 0, 0);
    }
    if (mfMatUpdateEndTime <= 0) return;
    mfMatUpdateTime += afUpdateTime;
    // Capped at 1 so that a long frame can't overshoot. With a shader time of -0.5, 0.2 s in gives
    // 0.4 done and, running backwards, an amount of 0.6.
    const float done = std::min(mfMatUpdateTime / mfMatUpdateEndTime, 1.f);
    if (Dissolves(meChangeMatType))
        SetDissolveAmount(mMaterialArray[ToInt(meChangeMatType)], mbMatUpdateReverse ? 1 - done : done);
    // Ends the dissolve after its final amount has been written; the look itself stays on.
    if (mfMatUpdateTime >= mfMatUpdateEndTime) mfMatUpdateEndTime = 0;
}
