// Eases the camera rig to a destination, and may zoom on the way.
#pragma once

#include "platform/scene/component.h"

class uCamController;

class uCamSinMove : public Component {
public:
    static constexpr float HALF_PI = 1.570796f;

    /// A zoom of 0 keeps the present one.
    void SetAniTargetPos(Vector3 aDestPos, float afZoom, float afTime);
    bool isSinAni() const { return mbSinAni; }
    /// Stops where it is.
    void Clear();

    void OnCreate() override;
    void OnUpdate() override;

private:
    Vector3 mStartPos = kZero, mDestPos = kZero, mfDeltaPos = kZero;
    float mfStartDist = 0, mfDeltaDist = 0;
    float mfAniFullTime = 0, mfAniAccTime = 0;
    bool mbSinAni = false;
    Ref<uCamController> mTouchCam;
};
