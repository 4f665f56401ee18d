// The root of every animated model on the board: its actions, its looks and its bones.
#pragma once

#include <array>

#include "battleview/actors/action_event.h"
#include "frame/object_pool.h"

class Animator;
class Material;
class Renderer;

class uModelControl : public uObjectPoolParent<uModelControl> {
public:
    /// One for each renderer.
    using Materials = std::vector<std::shared_ptr<Material>>;

    void Initiailize(const Ref<SceneObject>& aTransParent, const Ref<uActorControl>& aActorControl);
    /// Warms up every effect and sound that its actions name.
    void PreLoading_ActionXml() const;
    static void PreLoading_ActionXmlEvent(const std::vector<uActionEvent>& aActionEventList);

    int GetNormalImpact() const { return _iNormalImpact; }
    int GetSummonImpact() const { return _iSummonImpact; }
    float GetEffectScale() const { return _fEffectScale; }
    Ref<SceneObject> GetTrans() const { return Object(); }
    uActionEventXml& ActionEventXml() { return _sActionEventXml; }
    /// Empty, with a warning, for a bone that it lacks.
    Ref<SceneObject> GetDummy(E_DUMMY_TYPE aDummyType) const;
    Ref<SceneObject> GetDummy(int aiDummyType) const { return GetDummy(static_cast<E_DUMMY_TYPE>(aiDummyType)); }

    // Actions

    /// Calls back once, after the first pass; at once when it has no such action.
    void PlayAction(E_ANI_TYPE aAniType, const Action& aCallback, float afSpeed, bool abIsLoop);
    void PlayReset();
    void Pause();
    void Resume();
    bool IsPause() const;
    void ActoinUpdate(float afUpdateTime);
    void ActionEnd();

    // Looks (model_materials.cpp)

    int GetRendererCount() const { return static_cast<int>(_RendererList.size()); }
    void SetActiveRenderer(int aiIndex, bool abIsActive);
    void SetBright(float afBright);
    /// A duration of 0 is for good. The shader time is that of a dissolve, which runs backwards below 0.
    void SetMaterial(E_MATERIAL_TYPE aeMaterialType, float afDuration, float afShaderTime, Color aFirstColor = kWhite,
                     Color aSecondColor = kWhite, float afValue1 = 0, float afValue2 = 0);
    void SetMaterialValueCallback(const Callback<void(Material&)>& aCallback) const;
    void ReApplyShader();
    Materials CreateMaterialArray(E_MATERIAL_TYPE aeMaterialType);
    void MaterialUpdateInit(E_MATERIAL_TYPE aeMaterialType, const Materials& aMaterialArray) const;
    static void SetMaterialAddValue(E_MATERIAL_TYPE aeMaterialType, const Materials& aMaterialArray, Color aFirstColor,
                                    Color aSecondColor, float afValue1, float afValue2);
    void MaterialUpdate(float afUpdateTime);

private:
    /// Null while it is idle.
    const uActionEventClass* PlayingAction() const;
    /// True when the pass is over.
    bool FireDueEvents(const uActionEventClass& aAction);

    uActionEventXml _sActionEventXml;
    int _iNormalImpact = -1, _iSummonImpact = -1;
    float _fEffectScale = 1;
    /// Left out, it is every mesh below, in the order of the tree.
    std::vector<Ref<Renderer>> _RendererList;
    std::array<Ref<SceneObject>, ToInt(E_DUMMY_TYPE::eDT_MAX)> _DummyTransArray;

    Ref<uActorControl> mActorControl;
    Ref<Animator> mAnimator;
    /// A place in the table, which a tool may edit meanwhile.
    std::optional<size_t> mPlayActionEventClass;
    Action mCallback;
    float mfSpeed = 1;
    bool mIsLoop = false, mIsFreeze = false;
    /// The passes that a loop has finished.
    float mfActionStartTime = 0;
    size_t miEventIndex = 0;

    std::array<Materials, ToInt(E_MATERIAL_TYPE::eMT_MAX)> mMaterialArray;
    E_MATERIAL_TYPE meDefaultMatType = E_MATERIAL_TYPE::eMT_DEFAULT, meChangeMatType = E_MATERIAL_TYPE::eMT_DEFAULT;
    float mfMatBright = 1;
    float mfMatDurationTime = 0;
    float mfMatUpdateEndTime = 0, mfMatUpdateTime = 0;
    bool mbMatUpdateReverse = false;

    FIELDS(_sActionEventXml, _iNormalImpact, _iSummonImpact, _fEffectScale, _RendererList, _DummyTransArray);
};
