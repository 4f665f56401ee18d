// The straight move of a champion or a minion to its place on a cell.
#pragma once

#include "battleview/actors/actor_types.h"
#include "platform/core/maths.h"

struct CellMove {
    /// One under way keeps its kind, so a run stays a run while its hops move it.
    void Start(E_CONTROL_ACTION aAction, Vector3 aFrom, Vector3 aTo, float afDuration) {
        *this = {IsRunning() ? meCtrAction : aAction, 0, afDuration, aFrom, aTo - aFrom};
    }
    bool IsRunning() const { return meCtrAction != E_CONTROL_ACTION::eCA_NONE; }
    bool IsOver() const { return mfActionUpdate > mfDuration; }
    Vector3 Position() const { return mStartPos + mMovePos * Clamp01(mfActionUpdate / mfDuration); }

    E_CONTROL_ACTION meCtrAction = E_CONTROL_ACTION::eCA_NONE;
    float mfActionUpdate = 0, mfDuration = 0;
    Vector3 mStartPos = kZero, mMovePos = kZero;
};
