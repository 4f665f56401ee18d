/*
 * Moves a pet by one of two means: riding on an attached object, with timed slides and turns, or
 * walking along the ring of cells. The setters store start and target values and start a timer,
 * and ActorUpdate advances whichever timers run. A walk takes precedence and cancels slides and
 * turns when it starts, while a new slide or turn cancels the walk. Position and yaw belong to the
 * pet's own object; the offsets are applied to the model below it, so the two can change
 * independently.
 */
#include "battleview/actors/pet_control.h"

#include "battleview/actors/model_control.h"
#include "battleview/board/cell.h"
#include "battleview/board/world_manager.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uPetControl);

namespace {

/// Any number names a cell of the ring.
Ref<SceneObject> RingCell(int number) {
    // With 60 cells, 61 gives cell 1 and -1 gives cell 59; the second modulo is there because %
    // keeps the sign of a negative number. The count is tested first, as a modulo by 0 is
    // undefined.
    const auto world = sMGRWorld::Instance();
    const int count = world->GetCellCount();
    const Ref<uCell> cell = count > 0 ? world->GetCell((number % count + count) % count) : nullptr;
    return cell ? cell->Trans() : nullptr;
}

}  // namespace

float uPetControl::Timer::Advance(float afSeconds) {
    // Reaching the end resets the timer, which clears `running`, and drops the time left over. The
    // last call returns exactly 1, so a move lands on its target.
    updateTime += afSeconds;
    if (updateTime < endTime) return updateTime / endTime;
    *this = {};
    return 1;
}

void uPetControl::Initialize(int aiUserID, const Ref<uModelControl>& aModelControl) {
    CheckTransform();
    miUserID = aiUserID;
    miCellID = -1;
    mCollider = nullptr;
    msModelControl = aModelControl;
    ApplyModelEffect();
    for (int mesh = 0; msModelControl && mesh < msModelControl->GetRendererCount(); ++mesh)
        SetActiveRenderer(mesh, false, false);
}

void uPetControl::InitAttachDummy(const Ref<uActorControl>& aActorControl, E_DUMMY_TYPE aDummyType) {
    mTransPosAttach = aActorControl->GetDummy(aDummyType);
    // With no slide or turn running, the next ActorUpdate puts the pet straight on the bone.
    mPosMove = mRotMove = {};
}

void uPetControl::SetModelOffset(Vector3 aOffset) {
    if (msModelControl) msModelControl->GetTrans()->SetLocalPosition(aOffset);
}

void uPetControl::SetModelYaw(float afYaw) {
    if (msModelControl) msModelControl->GetTrans()->SetLocalEuler({0, afYaw, 0});
}

void uPetControl::SetPosMove(const Ref<uActorControl>& aActorControl, E_DUMMY_TYPE aDummyType, float afTime, float x,
                             float y, float z) {
    if (aActorControl) SetPosMove(aActorControl->GetDummy(aDummyType), afTime, x, y, z);
}

void uPetControl::SetPosMove(const Ref<SceneObject>& aTrans, float afTime, float x, float y, float z) {
    // A missing target leaves the current move untouched, as nothing has been changed yet.
    if (!aTrans) return;
    mCellMove = {};
    mPosMove.Start(afTime);
    mTransPosAttach = aTrans;
    // Without a time, just the model's offset is set here; ActorUpdate then takes the pet to its
    // new anchor.
    if (!mPosMove.running) return SetModelOffset({x, y, z});
    mPos_Before = Position();
    mPosOffset = {x, y, z};
    if (msModelControl) mPosOffset_Before = msModelControl->GetTrans()->LocalPosition();
}

void uPetControl::SetRotMove(E_IMPACT_ROTATE_PET aRotateType, const Ref<SceneObject>& aTrans, float afTime, float y) {
    using enum E_IMPACT_ROTATE_PET;
    // eIRP_FIX turns to yaw 0 and is the one type that needs no target.
    if (!aTrans && aRotateType != eIRP_FIX) return;
    mCellMove = {};
    mRotMove.Start(afTime);
    if (IsEnumMember(aRotateType)) {
        // Following keeps the object and reads its yaw anew in each update; copying and looking
        // take the angle once, now.
        mTransRotAttach = aRotateType == eIRP_FOLLOW ? aTrans : nullptr;
        mfRot = aRotateType == eIRP_COPY   ? aTrans->Euler().y
                : aRotateType == eIRP_LOOK ? YawOf(aTrans->Position() - Position())
                                           : 0;
        mfRot_Before = Object()->Euler().y;
        if (!mRotMove.running && !mTransRotAttach) SetYaw(std::exchange(mfRot, 0));
    }
    if (!mRotMove.running) return SetModelYaw(y);
    mfRotOffset = y;
    if (msModelControl) mfRotOffset_Before = msModelControl->GetTrans()->LocalEuler().y;
}

void uPetControl::SetCellMove(float afTime, float y, int aiCellPosStart, int aiCount) {
    if (afTime <= 0) return SetModelOffset({0, y, 0});
    if (aiCount <= 0) return;
    mPosMove = mRotMove = {};
    miCellMoveCellPosStar = aiCellPosStart;
    miCellMoveCount = aiCount;
    miCellMoveUpdateCount = 0;
    // The time is split by aiCount, but the way to the first cell is a stretch of its own. With
    // 1.2 s and a count of 3, the pet makes four stretches of 0.4 s, to the start cell and the
    // three after it.
    mCellMove.Start(afTime / static_cast<float>(aiCount));
    mPosOffset = {0, y, 0};
    BeginStretch(mTransPosAttach);
}

void uPetControl::BeginStretch(const Ref<SceneObject>& aTransStart) {
    mTransCellMoveStart = aTransStart;
    mTransCellMoveTarget = RingCell(miCellMoveCellPosStar + miCellMoveUpdateCount);
    // If either end is missing, the stretch still uses up its time, but the pet stays where it is.
    if (mTransCellMoveStart && mTransCellMoveTarget)
        SetTargetAngle(mTransCellMoveTarget->Position() - mTransCellMoveStart->Position(), false);
}

void uPetControl::ActorUpdate(float afUpdateTime) {
    if (msModelControl) msModelControl->ActoinUpdate(afUpdateTime);
    // Returns early so that the attachment doesn't pull the pet back during a walk. Once the walk
    // is over, the next update puts it on its anchor again.
    if (mCellMove.running) return UpdateCellMove(afUpdateTime);

    if (mPosMove.running) {
        UpdatePosMove(afUpdateTime);
    } else if (mTransPosAttach) {
        SetPosition(mTransPosAttach->Position());
    }
    if (mRotMove.running) {
        UpdateRotMove(afUpdateTime);
    } else if (mTransRotAttach) {
        SetYaw(mTransRotAttach->Euler().y);
    }
}

void uPetControl::UpdatePosMove(float afUpdateTime) {
    const float done = mPosMove.Advance(afUpdateTime);
    // The anchor's position is read in every update, so the slide ends on a bone that has moved
    // meanwhile.
    if (mTransPosAttach) SetPosition(glm::mix(mPos_Before, mTransPosAttach->Position(), done));
    SetModelOffset(glm::mix(mPosOffset_Before, mPosOffset, done));
}

void uPetControl::UpdateRotMove(float afUpdateTime) {
    const float done = mRotMove.Advance(afUpdateTime);
    SetYaw(Lerp(mfRot_Before, mTransRotAttach ? mTransRotAttach->Euler().y : mfRot, done));
    SetModelYaw(Lerp(mfRotOffset_Before, mfRotOffset, done));
}

void uPetControl::UpdateCellMove(float afUpdateTime) {
    mCellMove.updateTime += afUpdateTime;
    if (mCellMove.updateTime < mCellMove.endTime) {
        const float done = mCellMove.updateTime / mCellMove.endTime;
        if (mTransCellMoveStart && mTransCellMoveTarget)
            SetPosition(Lerp(mTransCellMoveStart->Position(), mTransCellMoveTarget->Position(), done));
        ActorRotation(afUpdateTime);
    } else if (miCellMoveUpdateCount < miCellMoveCount) {
        ++miCellMoveUpdateCount;
        // The extra time is carried into the next stretch, so the walk keeps its pace: 0.45 s
        // against 0.4 s leaves 0.05 s. One update passes at most one stretch, however long it is.
        mCellMove.updateTime -= mCellMove.endTime;
        BeginStretch(mTransCellMoveTarget);
    } else {
        mCellMove = {};
    }
}
