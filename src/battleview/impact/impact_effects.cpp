// The script events that start effects and sounds, or work the camera and the light.
#include "battle/model/game_manager.h"
#include "battleview/actors/pet_control.h"
#include "battleview/board/cam_controller.h"
#include "battleview/board/cell.h"
#include "battleview/board/effects/effect_control.h"
#include "battleview/board/effects/effect_flying.h"
#include "battleview/board/effects/effect_spline_move.h"
#include "battleview/board/world_manager.h"
#include "battleview/impact/impact_targets.h"

namespace {

using enum E_OWNER_TYPE;

// Takes an actor or a scene object as the goal, whichever PlayFlying is to follow. The source and
// the centre cell are checked before the effect is created, so none is made that could not be
// played.
void Launch(const Ref<uActorControl>& from, const auto& to, const std::string& name) {
    const auto centre = sMGRWorld::Instance()->GetCenterCell();
    if (!from || !centre) return;
    if (const auto effect = sMGRWorld::Instance()->CreateEffect<uEffectFlying>(name))
        effect->PlayFlying(from, to, centre->Trans(), true);
}

// Runs both walks whatever the object kind, so actors and cells are served by one call. The filter
// and the owner rule apply to the actors alone.
void LaunchAtAll(const uImpactExecute& player, const Ref<uActorControl>& from, E_IMPACT_OBJECT object,
                 E_IMPACT_TARGET filter, E_OWNER_TYPE rule, const std::string& name) {
    ForEachImpactActor(player, object, filter, rule,
                       [&](const auto& actor) { sMGREvent::CreateEffectFlying(from, actor, name); });
    ForEachImpactCell(player, object,
                      [&](const auto& cell) { sMGREvent::CreateEffectFlying(from, cell->Trans(), name); });
}

}  // namespace

void sMGREvent::CreateEffect(const Ref<uActorControl>& aActorControl, const std::string& astrEffectName,
                             bool abIsLoop) {
    // A loop already on the actor under this name is not started a second time, so a script may
    // repeat the event. One-shot effects skip that test and may overlap.
    if (!aActorControl || (abIsLoop && aActorControl->CheckEffectLoop(astrEffectName))) return;
    if (const auto effect = sMGRWorld::Instance()->CreateEffect<uEffectControl>(astrEffectName))
        effect->PlayEffect(aActorControl, true, abIsLoop);
}

// Always a single play: there is no loop flag here, as the test for a running loop belongs to
// actors.
void sMGREvent::CreateEffect(const Ref<SceneObject>& aTrans, const std::string& astrEffectName) {
    if (const auto effect = sMGRWorld::Instance()->CreateEffect<uEffectControl>(astrEffectName))
        effect->PlayEffect(aTrans, true);
}

void sMGREvent::CreateEffectFlying(const Ref<uActorControl>& aFrom, const Ref<uActorControl>& aTo,
                                   const std::string& astrEffectName) {
    Launch(aFrom, aTo, astrEffectName);
}

void sMGREvent::CreateEffectFlying(const Ref<uActorControl>& aFrom, const Ref<SceneObject>& aTo,
                                   const std::string& astrEffectName) {
    Launch(aFrom, aTo, astrEffectName);
}

// Expects a cell ID already changed for the viewer; Event_EffectSplineMove does that with
// GetChangeCellID before calling.
void sMGREvent::CreateEffectSplineMove(int aiCellID, const std::string& astrEffectName) {
    if (const auto effect = sMGRWorld::Instance()->CreateEffect<uEffectSplineMove>(astrEffectName))
        effect->PlayEffect(aiCellID, true);
}

// The champion supplies only the move direction, so the same cell can give different results for
// two champions. The rotation is always asked for clockwise.
int sMGREvent::GetChangeCellID(const uChampion& aChampion, int aiCellID) {
    return sMGRWorld::Instance()->GetChangeCellID(aiCellID, aChampion.MoveDir(), E_ROTATION_DIR::eRD_CW);
}

// The loop flag reaches actors only; on cells the effect plays once even when the script asks for
// a loop.
void sMGREvent::Event_Effect(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                             E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE aeOwnerType, bool abIsLoop,
                             const std::string& astrEffectName) {
    ForEachImpactActor(aImpactExecute, aeImpactObject, aeImpactTarget, aeOwnerType,
                       [&](const auto& actor) { CreateEffect(actor, astrEffectName, abIsLoop); });
    ForEachImpactCell(aImpactExecute, aeImpactObject,
                      [&](const auto& cell) { CreateEffect(cell->Trans(), astrEffectName); });
}

void sMGREvent::Event_EffectFlying(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                                   E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE aeOwnerType,
                                   const std::string& astrEffectName) {
    // The owner is the source of every flight. If it is gone, each launch is turned down and
    // nothing flies.
    LaunchAtAll(aImpactExecute, aImpactExecute.mActorControl, aeImpactObject, aeImpactTarget, aeOwnerType,
                astrEffectName);
}

void sMGREvent::Event_EffectFlying_Pet(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                                       E_IMPACT_TARGET aeImpactTarget, const std::string& astrEffectName) {
    // The owner has to be tested before it is asked for its pet. A null pet needs no test here,
    // since Launch rejects a null source. The owner rule is fixed to include the owner, as this
    // event takes none from the script.
    if (const auto owner = aImpactExecute.mActorControl)
        LaunchAtAll(aImpactExecute, owner->GetPetControl(), aeImpactObject, aeImpactTarget, eOT_OWNER_INCLUDE,
                    astrEffectName);
}

void sMGREvent::Event_EffectSplineMove(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                                       E_IMPACT_TARGET aeImpactTarget, const std::string& astrEffectName) {
    if (aeImpactObject == E_IMPACT_OBJECT::eIO_CENTER)
        return Debug::LogWarning("EffectSplineMove CENTER... Not Coding!!!");
    // The cells are converted for the champion of the player's own user ID, not for the script's
    // owner, so the same script may start from different cells for each player.
    const auto viewer = sMGRGame::Instance()->GetChampion(sMGRGame::Instance()->PlayerUserID());
    if (!viewer) return;
    // Serves actors and cells alike, because both offer CellID().
    const auto startAt = [&](const auto& thing) {
        CreateEffectSplineMove(GetChangeCellID(*viewer, thing->CellID()), astrEffectName);
    };
    ForEachImpactActor(aImpactExecute, aeImpactObject, aeImpactTarget, eOT_OWNER_INCLUDE, startAt);
    ForEachImpactCell(aImpactExecute, aeImpactObject, startAt);
}

void sMGREvent::Event_CameraShake(uImpactExecute& aImpactExecute, float afShakeTime, float afShakeSpeed_Start,
                                  float afShakeSpeed_End, float afShakePower_Start, float afShakePower_End,
                                  E_IMPACT_SHAKE aeImpactShake) {
    using enum E_IMPACT_SHAKE;
    const auto camera = uCamController::Instance();
    // Relies on the order of the enum: the kinds from eCS_RANDOM to eCS_VERTICAL need no
    // direction. A new undirected kind must be placed between them, and a directed one outside, or
    // it would take the wrong branch.
    if (aeImpactShake >= eCS_RANDOM && aeImpactShake <= eCS_VERTICAL) {
        return camera->SetCamShake(aeImpactShake, afShakeTime, afShakeSpeed_Start, afShakeSpeed_End, afShakePower_Start,
                                   afShakePower_End);
    }
    // The remaining kinds shake along a line from the owner to an actor. The shake has one value,
    // so at most one of the two lookups runs, and any other value leaves the goal null.
    Ref<SceneObject> towards = aeImpactShake == eCS_FIRST_ACTOR ? FirstImpactResult(aImpactExecute) : nullptr;
    if (const auto target = aeImpactShake == eCS_FIRST_TARGET ? LeadingImpactTarget(aImpactExecute) : nullptr)
        towards = target->Trans();
    // Both ends of the line are needed, so with no goal or no owner there is no shake at all.
    if (!towards || !aImpactExecute.mActorControl) return;
    camera->SetCamShake_FirstActor(afShakeTime, afShakeSpeed_Start, afShakeSpeed_End, afShakePower_Start,
                                   afShakePower_End, aImpactExecute.mActorControl->Trans(), towards);
}

// Works on the one shared camera and needs nothing from the script's actors. The same call
// switches the zoom on and off, through abActive.
void sMGREvent::Event_CameraZoomOut(uImpactExecute&, float afZoomTime, float afZoomSize, bool abActive) {
    uCamController::Instance()->SetZoomOut(abActive, afZoomTime, afZoomSize);
}

void sMGREvent::Event_CameraZoomReset(uImpactExecute&, float afDuration) {
    Debug::LogFormat("Event_CameraZoomReset : {0}", afDuration);
}

void sMGREvent::Event_CameraZoomDam(uImpactExecute&, float afDuration, int aiDamage,
                                    E_IMPACT_TARGET aeImpactTargetType) {
    Debug::LogFormat("Event_CameraZoomDam : {0} : {1} : {2}", afDuration, aiDamage, aeImpactTargetType);
}

void sMGREvent::Event_ScreenDark(uImpactExecute& aImpactExecute, float afStartBright, float afEndBright,
                                 float afDuration) {
    // Also without an owner: one that has left in mid-script must not leave the board dark.
    const sMGRWorld::ActorList spared = {aImpactExecute.mActorControl};
    // The list has a single entry, the owner, which is null once the owner is gone. The script's
    // targets are not in it.
    sMGRWorld::Instance()->SetWorldBright_Impact(&spared, afStartBright, afEndBright, afDuration);
}
