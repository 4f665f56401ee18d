/*
 * Makes each bone of a chain lag behind its parent. SetDummyInfo records the rest distance and
 * rotation, and each late update moves the bone from its last stored position towards its rest
 * place and writes the result to the scene.
 */
#include "battleview/actors/dummy_control.h"

#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"

/// Templates write a rotation as three angles.
void ReadFieldText(std::string_view text, Quaternion& value, const BindContext& context) {
    Vector3 degrees = kZero;
    ReadFieldText(text, degrees, context);
    value = FromEuler(degrees);
}

REGISTER_COMPONENT(uDummyControl);

void uDummyInfo::Initialize() {
    mvBeforeDummyPos = _TransDummy->Position();
    mfOriginDummyDist = _TransParent ? glm::distance(_TransParent->Position(), mvBeforeDummyPos) : 0;
    mqBeforeDummyRot = mqOriginDummyRot = _TransDummy->Rotation();
}

void uDummyInfo::Update(float afUpdateTime, bool abIsElastic) {
    if (!_TransParent || !_TransDummy) return;
    // The share of the gap closed this frame: a rate of 10 over 0.02 seconds gives 0.2.
    const float pull = mfFollowTime * afUpdateTime;
    const Vector3 parent = _TransParent->Position();
    const Vector3 toParent = parent - mvBeforeDummyPos;
    const Vector3 direction = Lerp(Normalized(toParent), _TransParent->Rotation() * kRight, pull);
    // Elastic, a bone 1.5 away with a rest distance of 1 comes to 1.4 at a pull of 0.2; otherwise
    // it snaps to 1.
    const float distance = abIsElastic ? Lerp(glm::length(toParent), mfOriginDummyDist, pull) : mfOriginDummyDist;

    mvBeforeDummyPos = parent - direction * distance;
    mqBeforeDummyRot =
        Slerp(mqBeforeDummyRot, LookRotation(parent - mvBeforeDummyPos) * mqOriginDummyRot, Clamp01(pull));
    _TransDummy->SetPosition(mvBeforeDummyPos);
    _TransDummy->SetRotation(mqBeforeDummyRot);
}

void uDummyControl::SetDummyInfo(const Ref<SceneObject>& aTransFirst) {
    _DummyInfoList.clear();
    // Parents enter the list before their children, so each bone later follows a parent already
    // moved in that frame.
    for (Ref<SceneObject> bone = aTransFirst; bone; bone = bone->Child(0)) {
        _DummyInfoList.push_back({._TransParent = bone->Parent(), ._TransDummy = bone, .mfFollowTime = sfFollowTime});
        _DummyInfoList.back().Initialize();
    }
}

void uDummyControl::OnLateUpdate() {
    for (auto& bone : _DummyInfoList) bone.Update(Time::Delta(), _bIsTest);
}
