/*
 * Moves a visual along part of the cell ring. PlayEffect has the world's spline fill the node
 * list, CoUpdate_Time advances through it each frame, and Remove gives the nodes back. The time
 * and index members carry the progress from frame to frame.
 */
#include "battleview/board/effects/effect_spline_move.h"

#include "battleview/board/world_manager.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uEffectSplineMove);

void uEffectSplineMove::EffectLoading() {
    mEffect.Load(_pObjEffect, Object());
}

void uEffectSplineMove::PlayEffect(int aiCellID, bool abIsCheckDestroy) {
    const Ref<uSplineRoot> spline = sMGRWorld::Instance()->GetSplineRoot();
    if (_iMoveCellCount <= 0 || !spline || !mEffect.object) return Remove(true);

    mfCurrTime = 0;
    miCurrIndex = 1;
    // On a ring of 24 cells, cell 22 with an offset of 3 starts at 1.
    const int start = RingIndex(aiCellID + _iStartCellOffset, sMGRWorld::Instance()->GetCellCount());
    if (_eSplineDirType == E_SPLINE_DIR::eSD_CCW) {
        spline->CreateSplineNode_CCW(mSplineNodeList, _fMoveTime, start, _iMoveCellCount);
    } else {
        spline->CreateSplineNode_CW(mSplineNodeList, _fMoveTime, start, _iMoveCellCount);
    }
    // CoUpdate_Time reads node 1 without checking, so an empty list must not get that far.
    if (mSplineNodeList.empty()) return Remove(true);

    StartRoutine(CoUpdate_Time(spline));
    if (abIsCheckDestroy)
        StartRoutine(CoCheckDestory([this] { return mEffect.HasLiveParticles(); }, [this] { Remove(true); }));
}

Routine uEffectSplineMove::CoUpdate_Time(Ref<uSplineRoot> aSpline) {
    mEffect.object->SetPosition(mSplineNodeList[1]->Point);
    mEffect.object->SetRotation(mSplineNodeList[1]->Rot);
    mEffect.Play();
    while (aSpline && aSpline->UpdateSpline(mEffect.object, _bRotation, mSplineNodeList, miCurrIndex, mfCurrTime))
        co_await NextFrame();
    // The particles fade out, and the end check then finds none alive.
    mEffect.StopEmitting();
}

void uEffectSplineMove::Remove(bool) {
    // CoUpdate_Time reads the node list, so it must stop before the nodes are returned.
    StopAllRoutines();
    mEffect.Hide();
    for (const auto& node : mSplineNodeList) node->ClearReturn();
    mSplineNodeList.clear();
    ReturnObjectPool();
}
