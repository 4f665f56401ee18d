// The battle camera's rig: it fits the board to the screen, shakes and zooms. It rests at the origin.
#pragma once

#include "frame/singleton.h"

class Camera;
class uCamSinMove;
class uChampControl;

NAMED_ENUM(E_IMPACT_SHAKE, eCS_NONE, eCS_RANDOM, eCS_HORIZONTAL, eCS_VERTICAL, eCS_FIRST_ACTOR = 12, eCS_FIRST_TARGET);

class uCamController : public ObjectSingleton<uCamController> {
public:
    NESTED_ENUM(E_CONTROL_MODE, eCM_UNKNOWN = -1, eCM_CAMMOVE_TRY = 0, eCM_CAMMOVE_TRYSEL, eCM_CAMMOVE_TRYPICK,
                eCM_CAMMOVE, eCM_OBJECT_MOVE, eCM_CAM_ROTATE, eCM_CAM_ZOOM, eCM_MAX);

    Ref<Camera> Get3DCamera() const { return mMainCam; }
    void Clear() {}

    /// A speed of 1 is half a sine cycle a second. The rig starts and ends at the origin.
    void SetCamShake(E_IMPACT_SHAKE aeShakeType, float afTime, float afSpeedStart, float afSpeedEnd, float afPowerStart,
                     float afPowerEnd);
    /// Along the line from the attacker to the defender.
    void SetCamShake_FirstActor(float afTime, float afSpeedStart, float afSpeedEnd, float afPowerStart,
                                float afPowerEnd, const Ref<SceneObject>& aTransAtk, const Ref<SceneObject>& aTransDef);

    // `afSize` multiplies the base size. Switching off returns to that size.
    void SetZoomOut(bool abIsOn, float afTime, float afSize);
    void SetZoomIn(bool abIsOn, float afTime, float afSize, Vector3 aTarget);
    /// Leaves the target a quarter of the view off centre, on the side where it is now.
    void SetZoomIn_Side(bool abIsOn, float afTime, float afSize, Vector3 aTarget, Vector3 aScreenPos);
    void Init_ZoomIn();
    void Set_Zoom(float afZoom);

    /// Applied at the next fixed step.
    void SetCamDragMove(Vector3 aOffset);
    void SetDestMove(Vector3 aDest, float afTime, float afZoom);
    void ResetCamMove();
    /// With a rate of 1, where the ray from `aOrigin` meets the ground.
    static Vector3 RayCast_VirtualTerrain(Vector3 aDirection, Vector3 aOrigin, float afRate);

    // Aims at champions and cells
    void Proto_SetSkillCam(int aiUserID);
    void Proto_ReleaseSkillCam();
    void Proto_SetBattleCam();
    void Proto_SetDestMove(Vector3 aDest, float afTime);
    void Proto_ZoominCam(int aiUserID);
    void Proto_ZoominCam(Vector3 aPoint, float afTime);
    void Proto_ZoomReset(float afTime);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedStep() override;

private:
    bool IsTrackingDrag() const;
    void TrackPinch();
    void UpdateRotation();
    void TrackDrag();
    Vector3 GroundUnderPointer() const;
    void UpdateZoomOut();
    void UpdateZoomIn();
    void UpdateShake();
    Routine ZoomReset();

    bool mOptionZoom = true, mOptionMove = true, mOptionRot = true, mOptionDelayMove = false, mOptionShake = true;
    Ref<SceneObject> mLookAt;
    Ref<Camera> mMainCam;
    Ref<uCamSinMove> mUDestMove;
    Vector3 mOriginCamPos = kZero;
    /// The base size.
    float mfOriginCamDist = 0;
    /// A quarter of the view's width at size 1.
    float mfCamBoundQuarterWidth = 0;

    // Drags and pinches are tracked, but move nothing.
    E_CONTROL_MODE meCtrlMode = E_CONTROL_MODE::eCM_UNKNOWN;
    Vector3 m3MovVec = kZero, mPrevMousePoint = kZero;
    Vector2 mPrevMouseRot{0};
    std::array<std::optional<Vector2>, 2> oldTouchPositions;
    Vector2 oldTouchVector{0};
    float oldTouchDistance = 0;
    bool mbNot2Touch = false;

    bool mbChase = false;
    int mChaseUserID = -1;
    Ref<uChampControl> mRefChamp;

    E_IMPACT_SHAKE meCamShakeType = E_IMPACT_SHAKE::eCS_NONE;
    float mfCamShakeTime = 0, mfCamShakePlayTime = 0, mfCamShakeSinTime = 0;
    float mfCamShakeSpeed_Start = 0, mfCamShakeSpeed_Change = 0, mfCamShakePower_Start = 0, mfCamShakePower_Change = 0;
    Vector3 mCamShakeDir = kZero;

    bool mbCamZoomOut = false;
    float mfCamZoomOutTime = 0, mfCamZoomOutSize = 0, mfCamZoomOutStartSize = 0, mfCamZoomOutPlayTime = 0;

    bool mbCamZoomIn = false;
    float mfCamZoomInTime = 0, mfCamZoomInSize = 0, mfCamZoomInStartSize = 0, mfCamZoomInPlayTime = 0;
    Vector3 mCamZoomInPos = kZero, mCamZoomInStartPos = kZero;

    bool mbCamDragMove = false;
    Vector3 mCamDragMoveTarget = kZero;

    FIELDS(mOptionZoom, mOptionMove, mOptionRot, mOptionDelayMove, mOptionShake, mLookAt, mMainCam);
};
