/*
 * Controls the battle camera: player input, shakes, zooms and moves to a point of interest.
 * OnUpdate reads the pointer and sets one shared mode, so a pinch, a rotation and a drag exclude
 * one another. OnFixedStep plays the effects that the setters have prepared, each behind its own
 * option. Moves to a point go through SetDestMove to a separate component instead. Effects place
 * the camera's object relative to the origin, and the zooms scale the size recorded in OnStart.
 */
#include "battleview/board/cam_controller.h"

#include "battleview/actors/champ_control.h"
#include "battleview/board/cam_sin_move.h"
#include "battleview/board/cell.h"
#include "battleview/board/world_manager.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_camera.h"

REGISTER_COMPONENT(uCamController);

namespace {

using enum uCamController::E_CONTROL_MODE;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegreesPerPixel = 0.5f;
constexpr float kDragThreshold = 0.1f;

/// An aim goes `reach` of the way from the origin to its point.
struct Aim {
    float reach, seconds, zoom;
};
// Release and battle aims don't use `reach` in their calls, as 0 and 1 stand for the origin and
// the point itself.
constexpr Aim kSkillAim{0.8f, 0.6f, 4.5f}, kReleaseAim{0, 0.4f, 5}, kBattleAim{1, 0.3f, 3}, kZoomInAim{0.7f, 0.2f, 5};
constexpr float kGlanceReach = 0.2f, kGlanceZoom = 5;
constexpr float kResetDelay = 0.7f, kResetSeconds = 0.5f;

bool IsPointerOnWidget() {
    const Ref<SceneObject> selected = UiCamera::SelectedObject();
    // The root by itself doesn't count as a widget, so a press there still reaches the board.
    return selected && selected->Name() != "UI Root";
}

float SineProgress(float elapsed, float length) {
    // Starts fast and eases out: halfway through the time, about 0.71 of the way is done.
    // Comparing first also covers a length of 0, which gives 1 with no division.
    return elapsed < length ? std::sin(elapsed / length * _DEFINE::sfHalfPI) : 1;
}

Vector3 RandomDirection() {
    const float height = Random::Range(-1.0f, 1.0f), angle = Random::Range(0.0f, 2 * kPi);
    // Gives the vector a length of 1: a height of 0.6 leaves a radius of 0.8. An even choice of
    // height spreads the directions evenly over the sphere.
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace

void uCamController::OnCreate() {
    // A screen narrower than 16:9 sees more height, so that the board's width stays in view.
    const float stretch = _DEFINE::sfScreenWidthRatio / _DEFINE::sfScreenHeightRatio / Screen::Aspect();
    mMainCam->orthographicSize = _DEFINE::sfCameraOrthographicSize * std::max(1.0f, stretch);
}

void uCamController::OnStart() {
    mUDestMove = GetComponent<uCamSinMove>();
    mOriginCamPos = mLookAt->LocalPosition();
    // Taken after OnCreate has fitted the size to the screen, so zooms that scale it suit that
    // screen too.
    mfOriginCamDist = mMainCam->orthographicSize;
    Init_ZoomIn();
}

void uCamController::Init_ZoomIn() {
    // A quarter of the view's width for an orthographic size of 1. That size is half the height,
    // so the full width is twice the size times the aspect.
    mfCamBoundQuarterWidth = 2 * Screen::Aspect() / 4;
}

void uCamController::OnUpdate() {
    // Two fingers take the whole frame, so they neither rotate nor drag.
    if (Input::TouchCount() == 2) return TrackPinch();
    mbNot2Touch = false;
    UpdateRotation();
    TrackDrag();
}

void uCamController::TrackPinch() {
    meCtrlMode = eCM_CAM_ZOOM;
    const Vector2 first = Input::TouchPosition(0), second = Input::TouchPosition(1);
    if (std::exchange(mbNot2Touch, true) && first == second) return;
    oldTouchPositions = {first, second};
    oldTouchVector = first - second;
    oldTouchDistance = glm::length(oldTouchVector);
}

void uCamController::UpdateRotation() {
    if (Input::PointerPressed(PointerButton::Secondary) && !IsPointerOnWidget()) {
        meCtrlMode = eCM_CAM_ROTATE;
        mPrevMouseRot = Input::PointerPosition();
    }
    if (Input::PointerReleased(PointerButton::Secondary)) meCtrlMode = eCM_UNKNOWN;
    // A press or release of the main button skips the turn for that frame.
    if (meCtrlMode != eCM_CAM_ROTATE || !mOptionRot || Input::PointerPressed() || Input::PointerReleased()) return;

    // Measured from the previous frame, as the position is stored again below: 40 pixels turn the
    // camera by 20 degrees.
    const float degrees = (Input::PointerPosition().x - mPrevMouseRot.x) * kDegreesPerPixel;
    Object()->SetRotation(AngleAxis(degrees, kUp) * Object()->Rotation());
    mPrevMouseRot = Input::PointerPosition();
}

void uCamController::TrackDrag() {
    if (Input::PointerPressed() && !IsPointerOnWidget()) {
        if (mUDestMove) mUDestMove->Clear();
        // The ground point under the press stays the reference for the whole drag.
        mPrevMousePoint = GroundUnderPointer();
        meCtrlMode = eCM_CAMMOVE_TRY;
        m3MovVec = kZero;
    } else if (Input::PointerHeld() && IsTrackingDrag()) {
        const Vector3 drag = mPrevMousePoint - GroundUnderPointer();
        // The optional smoothing averages with the previous vector: 2 followed by a drag of 4
        // gives 3. The first vector is taken as it is, since there is nothing to average with.
        m3MovVec = mOptionDelayMove && m3MovVec != kZero ? (m3MovVec + drag) / 2.0f : drag;
        const float length = glm::length(m3MovVec);
        // Up to the threshold a press may still be a plain click. Once the mode is eCM_CAMMOVE it
        // stays so until the release, even if the pointer comes back.
        if (length <= kDragThreshold || meCtrlMode == eCM_CAMMOVE) return;
        if (meCtrlMode != eCM_CAMMOVE_TRY) Debug::Log(Format("!-- Cancel Pickup : {0}", length));
        meCtrlMode = eCM_CAMMOVE;
    } else if (Input::PointerReleased()) {
        meCtrlMode = eCM_UNKNOWN;
    }
}

bool uCamController::IsTrackingDrag() const {
    // Compares by order, so modes declared between these two count as well; mind this when adding
    // to or reordering the enum.
    return meCtrlMode >= eCM_CAMMOVE_TRY && meCtrlMode <= eCM_CAMMOVE;
}

void uCamController::ResetCamMove() {
    if (!IsTrackingDrag()) return;
    meCtrlMode = eCM_UNKNOWN;
    m3MovVec = kZero;
}

Vector3 uCamController::GroundUnderPointer() const {
    const Ray ray = mMainCam->ScreenPointToRay(Input::PointerPosition());
    return RayCast_VirtualTerrain(ray.direction, ray.origin, 1);
}

Vector3 uCamController::RayCast_VirtualTerrain(Vector3 aDirection, Vector3 aOrigin, float afRate) {
    // Follows the ray to the plane y = 0. From a height of 10 with a downward part of -0.5, the
    // factor is 20. A rate of 1 ends on the plane and 0.5 halfway there. The ray must not be
    // level, as its y is the divisor.
    return aOrigin + aDirection * (-aOrigin.y / aDirection.y * afRate);
}

void uCamController::OnFixedStep() {
    // The option is tested first, so a move requested while it is off stays pending. The steps
    // below run in a fixed order: if a zoom-in and a shake both set the position, the shake wins.
    if (mOptionMove && std::exchange(mbCamDragMove, false)) Object()->SetLocalPosition(mCamDragMoveTarget);
    if (mOptionZoom && mbCamZoomOut) UpdateZoomOut();
    if (mOptionZoom && mbCamZoomIn) UpdateZoomIn();
    if (mOptionShake && meCamShakeType != E_IMPACT_SHAKE::eCS_NONE) UpdateShake();
}

void uCamController::SetCamDragMove(Vector3 aOffset) {
    mbCamDragMove = true;
    // Counts from the present position, so a second call before the next step replaces the first
    // instead of adding to it.
    mCamDragMoveTarget = Object()->LocalPosition() + aOffset;
}

void uCamController::SetCamShake(E_IMPACT_SHAKE aeShakeType, float afTime, float afSpeedStart, float afSpeedEnd,
                                 float afPowerStart, float afPowerEnd) {
    meCamShakeType = aeShakeType;
    mfCamShakeTime = afTime;
    mfCamShakeSpeed_Start = afSpeedStart;
    mfCamShakeSpeed_Change = afSpeedEnd - afSpeedStart;
    mfCamShakePower_Start = afPowerStart;
    mfCamShakePower_Change = afPowerEnd - afPowerStart;
    mCamShakeDir = kZero;
    mfCamShakePlayTime = mfCamShakeSinTime = 0;
    // Shakes are offsets from the origin, not from the last position, so they don't add up to a
    // drift. The call with eCS_NONE that ends a shake relies on this line to bring the camera
    // back.
    Object()->SetPosition(kZero);
}

void uCamController::SetCamShake_FirstActor(float afTime, float afSpeedStart, float afSpeedEnd, float afPowerStart,
                                            float afPowerEnd, const Ref<SceneObject>& aTransAtk,
                                            const Ref<SceneObject>& aTransDef) {
    SetCamShake(E_IMPACT_SHAKE::eCS_FIRST_ACTOR, afTime, afSpeedStart, afSpeedEnd, afPowerStart, afPowerEnd);
    // Has to follow SetCamShake, which clears the direction. Without both actors it stays zero and
    // the camera doesn't swing.
    if (aTransAtk && aTransDef) mCamShakeDir = Normalized(aTransDef->Position() - aTransAtk->Position());
}

void uCamController::UpdateShake() {
    using enum E_IMPACT_SHAKE;
    mfCamShakePlayTime += Time::Delta();
    // Leaving here also keeps a shake time of 0 from reaching the division below.
    if (mfCamShakePlayTime >= mfCamShakeTime) return SetCamShake(eCS_NONE, 0, 0, 0, 0, 0);

    const float progress = mfCamShakePlayTime / mfCamShakeTime;
    // The phase is summed up step by step, so a changing speed bends the wave without a jump. A
    // speed of 2 is one full swing a second.
    mfCamShakeSinTime += Time::Delta() * (mfCamShakeSpeed_Start + progress * mfCamShakeSpeed_Change) * kPi;
    const float power = mfCamShakePower_Start + progress * mfCamShakePower_Change;
    const float swing = std::sin(mfCamShakeSinTime) * power;
    switch (meCamShakeType) {
        // Uses the power alone, so the speed values don't affect this type.
        case eCS_RANDOM: return Object()->SetPosition(RandomDirection() * power);
        case eCS_HORIZONTAL: return Object()->SetPosition(-kRight * swing);
        case eCS_VERTICAL: return Object()->SetPosition(kUp * swing);
        case eCS_FIRST_ACTOR: return Object()->SetPosition(mCamShakeDir * swing);
        default: return;
    }
}

void uCamController::SetZoomOut(bool abIsOn, float afTime, float afSize) {
    mbCamZoomOut = true;
    mfCamZoomOutTime = afTime;
    // afSize is a factor of the original size, and switching off returns to that size. Starting
    // from the current size lets a new zoom take over midway without a jump.
    mfCamZoomOutSize = mfOriginCamDist * (abIsOn ? afSize : 1);
    mfCamZoomOutStartSize = mMainCam->orthographicSize;
    mfCamZoomOutPlayTime = 0;
}

void uCamController::UpdateZoomOut() {
    mfCamZoomOutPlayTime += Time::Delta();
    // Cleared before the last step is applied, and that step has a progress of 1, so the size ends
    // exactly on its target.
    mbCamZoomOut = mfCamZoomOutPlayTime < mfCamZoomOutTime;
    const float progress = SineProgress(mfCamZoomOutPlayTime, mfCamZoomOutTime);
    mMainCam->orthographicSize = std::lerp(mfCamZoomOutStartSize, mfCamZoomOutSize, progress);
}

void uCamController::SetZoomIn(bool abIsOn, float afTime, float afSize, Vector3 aTarget) {
    mbCamZoomIn = true;
    mfCamZoomInTime = afTime;
    mfCamZoomInSize = mfOriginCamDist * (abIsOn ? afSize : 1);
    // Switching off ignores the target and goes back to the origin.
    mCamZoomInPos = abIsOn ? aTarget - mOriginCamPos : kZero;
    mfCamZoomInStartSize = mMainCam->orthographicSize;
    mCamZoomInStartPos = Object()->Position();
    mfCamZoomInPlayTime = 0;
}

void uCamController::SetZoomIn_Side(bool abIsOn, float afTime, float afSize, Vector3 aTarget, Vector3 aScreenPos) {
    const float shift = mfCamBoundQuarterWidth * mfOriginCamDist * afSize;
    // Moving the view left puts the target on the right, so it stays on the side of the screen
    // where it was. At 16:9, with an original size of 5 and a factor of 0.6, the shift is about
    // 2.67.
    aTarget.x += aScreenPos.x >= Screen::Width() / 2.0f ? -shift : shift;
    SetZoomIn(abIsOn, afTime, afSize, aTarget);
}

void uCamController::UpdateZoomIn() {
    mfCamZoomInPlayTime += Time::Delta();
    mbCamZoomIn = mfCamZoomInPlayTime < mfCamZoomInTime;
    const float progress = SineProgress(mfCamZoomInPlayTime, mfCamZoomInTime);
    mMainCam->orthographicSize = std::lerp(mfCamZoomInStartSize, mfCamZoomInSize, progress);
    Object()->SetPosition(glm::mix(mCamZoomInStartPos, mCamZoomInPos, progress));
}

void uCamController::Set_Zoom(float afZoom) {
    if (mMainCam->orthographic) {
        mMainCam->orthographicSize = afZoom;
    } else {
        // Distance has no effect on size in an orthographic view, but a perspective camera zooms
        // by moving back along its own axis.
        mMainCam->Object()->SetLocalPosition({0, 0, -afZoom});
    }
}

void uCamController::SetDestMove(Vector3 aDest, float afTime, float afZoom) {
    if (mUDestMove) mUDestMove->SetAniTargetPos(aDest, afZoom, afTime);
    // Ends a drag in progress, so that it doesn't go on alongside the move.
    ResetCamMove();
}

void uCamController::Proto_SetSkillCam(int aiUserID) {
    mChaseUserID = aiUserID;
    mbChase = aiUserID != -1;
    // An ID of -1 stops the chase but keeps mRefChamp, so the release and battle views can still
    // use the last champion.
    if (!mbChase) return;
    mRefChamp = sMGRWorld::Instance()->GetChampControl(mChaseUserID);
    // A champion at x = 5 gives an aim at x = 4, which keeps the view nearer the middle of the
    // board.
    if (mRefChamp) SetDestMove(mRefChamp->Object()->Position() * kSkillAim.reach, kSkillAim.seconds, kSkillAim.zoom);
}

void uCamController::Proto_ReleaseSkillCam() {
    Debug::Log("ReleaseSkill ");
    if (mRefChamp) SetDestMove(kZero, kReleaseAim.seconds, kReleaseAim.zoom);
}

void uCamController::Proto_SetBattleCam() {
    // Aims at the champion's cell, not at its model, which may be away from it.
    const Ref<uCell> cell = mRefChamp ? sMGRWorld::Instance()->GetCell(mRefChamp->CellID()) : nullptr;
    if (cell) SetDestMove(cell->Trans()->Position(), kBattleAim.seconds, kBattleAim.zoom);
}

void uCamController::Proto_SetDestMove(Vector3 aDest, float afTime) {
    SetDestMove(aDest * kGlanceReach, afTime, kGlanceZoom);
}

void uCamController::Proto_ZoominCam(int aiUserID) {
    // Replaces the remembered champion even when none is found, and Proto_ReleaseSkillCam then
    // moves nothing.
    mRefChamp = sMGRWorld::Instance()->GetChampControl(aiUserID);
    if (mRefChamp) Proto_ZoominCam(mRefChamp->Object()->Position(), kZoomInAim.seconds);
}

void uCamController::Proto_ZoominCam(Vector3 aPoint, float afTime) {
    SetDestMove(aPoint * kZoomInAim.reach, afTime, kZoomInAim.zoom);
}

void uCamController::Proto_ZoomReset(float) {
    StartRoutine(ZoomReset());
}

Routine uCamController::ZoomReset() {
    // A move started during this wait is replaced when the wait ends, as the reset goes ahead
    // regardless.
    co_await Seconds(kResetDelay);
    SetDestMove(kZero, kResetSeconds, mfOriginCamDist);
}
