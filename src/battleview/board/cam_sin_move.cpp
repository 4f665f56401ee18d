/*
 * Moves its object from where it stands to a destination along a quarter sine wave, fast at first
 * and slowing towards the end, and shifts the camera's zoom by the same progress. SetAniTargetPos
 * stores the start and the differences, OnUpdate advances them by the frame time, and arrival
 * clears the run.
 */
#include "battleview/board/cam_sin_move.h"

#include "battleview/board/cam_controller.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uCamSinMove);

void uCamSinMove::OnCreate() {
    mTouchCam = GetComponent<uCamController>();
}

void uCamSinMove::SetAniTargetPos(Vector3 aDestPos, float afZoom, float afTime) {
    Debug::Log("SFSF SetAni");
    mStartPos = Object()->Position();
    mDestPos = aDestPos;
    mfDeltaPos = mDestPos - mStartPos;
    mfAniFullTime = afTime;
    mfAniAccTime = 0;
    mbSinAni = true;

    const Ref<Camera> camera = mTouchCam->Get3DCamera();
    mfStartDist = camera->orthographic ? camera->orthographicSize : camera->Object()->LocalPosition().z;
    mfDeltaDist = afZoom != 0 ? afZoom - mfStartDist : 0;
    mTouchCam->ResetCamMove();
}

void uCamSinMove::Clear() {
    mbSinAni = false;
    mfAniFullTime = mfAniAccTime = 0;
}

void uCamSinMove::OnUpdate() {
    if (!mbSinAni) return;
    mfAniAccTime += Time::Delta();
    const bool arrived = mfAniAccTime >= mfAniFullTime;
    // Testing for arrival first keeps a time of 0 from being divided by. Halfway through the time,
    // sin(45°) gives about 0.71 of the way.
    const float progress = arrived ? 1 : std::sin(mfAniAccTime * HALF_PI / mfAniFullTime);
    Object()->SetPosition(mStartPos + mfDeltaPos * progress);
    // On arrival the zoom is set even when it was not to change, so that it ends where the move began.
    if (mfDeltaDist != 0 || arrived) mTouchCam->Set_Zoom(mfStartDist + mfDeltaDist * progress);
    if (arrived) Clear();
}
