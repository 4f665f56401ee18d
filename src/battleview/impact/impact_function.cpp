// The events that reach only the owner, its pet and the sound. They play alike in a match and on the tool stage.
#include "battle/impact_function.h"
#include "battle/event_manager.h"
#include "battleview/actors/model_control.h"
#include "battleview/actors/pet_control.h"
#include "battleview/impact/impact_execute.h"
#include "battleview/impact/impact_targets.h"
#include "frame/sound/game_sound.h"

namespace {

/// A looped sound is keyed to the player of the script. An empty name plays nothing.
void PlayImpactSound(const uImpactExecute& player, float volume, bool loop, const std::string& name, E_SOUNDTYPE type) {
    if (name.empty()) return;
    const auto sound = sMGRGameSound::Instance();
    // A single sound gets no key, so the fade-out by player at the end of a script does not reach
    // it and it plays to its end.
    loop ? sound->PlayEffSndLoop(player, name, volume, type) : sound->PlayEffSnd(name, volume, type);
}

}  // namespace

void iImpactFunction::Event_Active(uImpactExecute& aImpactExecute, int aiMeshIndex, bool abActive,
                                   bool abEffectDelete) {
    // The owner can vanish in mid-script, as the player drops it once its actor is put away or
    // reused. The event then does nothing.
    if (const auto owner = aImpactExecute.mActorControl)
        owner->SetActiveRenderer(aiMeshIndex, abActive, abEffectDelete);
}

void iImpactFunction::Event_Sound(uImpactExecute& aImpactExecute, float afVolume, bool abLoop,
                                  const std::string& astrSound) {
    // No owner is needed, so sounds still play after the actor has left.
    PlayImpactSound(aImpactExecute, afVolume, abLoop, astrSound, E_SOUNDTYPE::eST_EFFECT);
}

void iImpactFunction::Event_Voice(uImpactExecute& aImpactExecute, float afVolume, bool abLoop,
                                  const std::string& astrSound) {
    PlayImpactSound(aImpactExecute, afVolume, abLoop, astrSound, E_SOUNDTYPE::eST_VOICE);
}

void iImpactFunction::Event_Active_Pet(uImpactExecute& aImpactExecute, int aiMeshIndex, bool abActive,
                                       bool abEffectDelete) {
    // Without a pet the event is skipped, and the script goes on as if it had fired.
    if (const auto pet = PetOf(aImpactExecute)) pet->SetActiveRenderer(aiMeshIndex, abActive, abEffectDelete);
}

void iImpactFunction::Event_Ani_Pet(uImpactExecute& aImpactExecute, float afSpeed, E_ANI_TYPE aeAniType) {
    const auto pet = PetOf(aImpactExecute);
    // A pet may be there without a model control, so both are tested.
    if (pet && pet->GetModelControl()) pet->GetModelControl()->PlayAction(aeAniType, nullptr, afSpeed, true);
}

void iImpactFunction::Event_Effect_Pet(uImpactExecute& aImpactExecute, const std::string& astrEffectName) {
    sMGREvent::CreateEffect(PetOf(aImpactExecute), astrEffectName, false);
}

void iImpactFunction::Event_CellMove_Pet(uImpactExecute& aImpactExecute, float afMoveTime, float afOffsetY,
                                         int aiCellMoveCount) {
    const auto pet = PetOf(aImpactExecute);
    // A count of 0 starts no move, while a negative one is passed on. The owner is used without a
    // test, so this relies on PetOf giving a pet only while the script has an owner.
    if (pet && aiCellMoveCount != 0)
        pet->SetCellMove(afMoveTime, afOffsetY, aImpactExecute.mActorControl->CellID(), aiCellMoveCount);
}

void iImpactFunction::Event_Material_Pet(uImpactExecute& aImpactExecute, float afDuration, float afShaderTime,
                                         Color aFirstColor, Color aSecondColor, float afValue1, float afValue2,
                                         E_MATERIAL_TYPE aeMaterialType) {
    // The type comes last in the event's arguments but first here. Traced back to the script,
    // floats 0 and 1 are the two times, floats 2 and 3 the two values, int 0 the type, and ints 1
    // and 2 the colours.
    if (const auto pet = PetOf(aImpactExecute))
        pet->SetMaterial(aeMaterialType, afDuration, afShaderTime, aFirstColor, aSecondColor, afValue1, afValue2);
}
