// Makes a chain of bones, such as a tail or a scarf, trail behind their parents.
#pragma once

#include "platform/scene/component.h"

/// One bone. At rest it lies along its parent's negative right axis.
struct uDummyInfo {
    void Initialize();
    /// With `abIsElastic` the distance too only drifts back to its rest value.
    void Update(float afUpdateTime, bool abIsElastic);

    Ref<SceneObject> _TransParent, _TransDummy;
    /// A rate, per second.
    float mfFollowTime = 0;
    Vector3 mvBeforeDummyPos = kZero;
    float mfOriginDummyDist = 0;
    Quaternion mqBeforeDummyRot = kNoRotation, mqOriginDummyRot = kNoRotation;

    FIELDS(_TransParent, _TransDummy, mfFollowTime, mfOriginDummyDist, mqOriginDummyRot);
};

class uDummyControl : public Component {
public:
    static constexpr float sfFollowTime = 10;

    /// Takes the chain from that bone down through each first child, with its present pose as the rest pose.
    void SetDummyInfo(const Ref<SceneObject>& aTransFirst);
    void OnLateUpdate() override;

private:
    std::vector<uDummyInfo> _DummyInfoList;
    bool _bIsTest = false;

    FIELDS(_DummyInfoList, _bIsTest);
};
