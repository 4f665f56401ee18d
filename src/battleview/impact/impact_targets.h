// Turns the object and actor values of a script event into what they name on the board, and holds the steps that
// the board and the tool stage both take.
#pragma once

#include <optional>
#include <string>

#include "battle/event_manager.h"
#include "battleview/impact/impact_execute.h"

class uPetControl;

/// The user whose side the script is on: its owner's, or that of the result's owner in the model.
std::optional<int> ImpactUserID(const uImpactExecute& aImpactExecute);
/// For the four values that stand for a kind of result.
std::optional<E_IMPACT_HIT> HitKindOf(E_IMPACT_OBJECT aeImpactObject);

/// The owner, which no filter keeps out, or the targets or results that pass.
void ForEachImpactActor(const uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                        E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE aeOwnerType,
                        const sMGREvent::ActorVisitor& aVisit);
void ForEachImpactActor(const uImpactExecute& aImpactExecute, E_IMPACT_ACTOR aeImpactActor,
                        E_IMPACT_TARGET aeImpactTarget, const sMGREvent::ActorVisitor& aVisit);
/// The hit group's cells, or the centre.
void ForEachImpactCell(const uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                       const sMGREvent::CellVisitor& aVisit);

/// The owner, the centre, or the first cell, target or result other than the owner. Empty when there is none.
Ref<SceneObject> FirstImpactObject(const uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject);
/// The first actor that has any result, other than the owner.
Ref<SceneObject> FirstImpactResult(const uImpactExecute& aImpactExecute);
/// The actor of the very first target record, even when that is the owner.
Ref<uActorControl> LeadingImpactTarget(const uImpactExecute& aImpactExecute);

/// The owner's pet. Empty when the owner has none.
Ref<uPetControl> PetOf(const uImpactExecute& aImpactExecute);
