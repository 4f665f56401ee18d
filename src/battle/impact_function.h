// What the events of an impact script ask of whoever shows them: the event manager in a match, or the script editor.
#pragma once

#include <string>

#include "platform/core/enum_names.h"
#include "platform/core/maths.h"

// Declares the calls that a running impact script makes, and the enums that tell each call whom it
// concerns. Every call gets the running uImpactExecute first, by reference, and returns nothing,
// so a script cannot learn from a return value whether anything was shown. An object or actor enum
// names a kind of receiver, a target mask describes sides and kinds of unit, and the owner type
// deals with the owner itself. Calls that need the board are left to the implementation, while the
// others share one body.
class uImpactExecute;
// The fixed underlying type lets these enums be passed by value here without their definitions.
// Each definition must name the same type, or it will not compile.
enum class E_ANI_TYPE : int32_t;
enum class E_DUMMY_TYPE : int32_t;
enum class E_IMPACT_HIT : int32_t;
enum class E_IMPACT_ROTATE_PET : int32_t;
enum class E_IMPACT_SHAKE : int32_t;
enum class E_IMPACT_SUMMMON : int32_t;
enum class E_MATERIAL_TYPE : int32_t;

/// In these two, 21 and up are the actors that have a result of that `E_IMPACT_HIT`.
NAMED_ENUM(E_IMPACT_OBJECT, eIO_NONE, eIO_OWNER, eIO_TARGET, eIO_CELL = 11, eIO_CENTER, eIO_DAMAGE = 21, eIO_HEAL,
           eIO_BUFF, eIO_GOLD);
// Counting on from 21 gives heal 22, buff 23 and gold 24, the same numbers as in E_IMPACT_OBJECT.
// Keep the two in step. Cells cannot be named here.
NAMED_ENUM(E_IMPACT_ACTOR, eIA_NONE, eIA_OWNER, eIA_TARGET, eIA_DAMAGE = 21, eIA_HEAL, eIA_BUFF, eIA_GOLD);

/// Bits, seen from the side of the script's owner.
NAMED_ENUM(E_IMPACT_TARGET, eIT_NONE = 0, eIT_ALLY_CHAMP = 1, eIT_ALLY_MINION = 2, eIT_ALLY = 3, eIT_ENEMY_CHAMP = 4,
           eIT_ENEMY_MINION = 8, eIT_ENEMY = 12, eIT_ALL = 15);
// The target mask has no bit for the owner alone, so calls that must tell it apart from its allies
// take this as well.
NAMED_ENUM(E_OWNER_TYPE, eOT_OWNER_INCLUDE, eOT_OWNER_EXCEPT, eOT_OWNER_ONLY);
// The gap keeps eIR_FRONT at 10: a new entry after eIR_FIRST_TARGET would take 4 and move nothing.
NAMED_ENUM(E_IMPACT_ROTATE, eIR_FIX, eIR_FIRST_CELL, eIR_FIRST_ACTOR, eIR_FIRST_TARGET, eIR_FRONT = 10);

/// docs/impacts.md says what each does. The eight with a body reach only the owner, its pet and the sound, and so are
/// the same for every implementation (`battleview/impact/impact_function.cpp`).
class iImpactFunction {
public:
    // Not pure, so an implementation that leaves it out gets the shared body. A new pure event, in
    // contrast, must be written in each implementation before that can be instantiated.
    virtual void Event_Active(uImpactExecute& aImpactExecute, int aiMeshIndex, bool abActive, bool abEffectDelete);
    virtual void Event_Ani(uImpactExecute& aImpactExecute, float afSpeed, E_ANI_TYPE aeAniType) = 0;
    // The mask is read bit by bit: 9 is 1 + 8, the allied champions and the enemy minions, though
    // no single name stands for it.
    virtual void Event_Effect(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                              E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE aeOwnerType, bool abIsLoop,
                              const std::string& astrEffectName) = 0;
    virtual void Event_EffectFlying(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                                    E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE aeOwnerType,
                                    const std::string& astrEffectName) = 0;
    // Takes no owner type, unlike Event_EffectFlying, so the mask alone has to settle whether the
    // owner is meant.
    virtual void Event_EffectSplineMove(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                                        E_IMPACT_TARGET aeImpactTarget, const std::string& astrEffectName) = 0;
    virtual void Event_Hit(uImpactExecute& aImpactExecute, E_IMPACT_HIT aeImpactHit, E_IMPACT_TARGET aeImpactTarget,
                           E_OWNER_TYPE aeOwnerType) = 0;
    // The arguments give only the kind of summon. The unit has to come from aImpactExecute or from
    // the implementation's own state.
    virtual void Event_Summon(uImpactExecute& aImpactExecute, E_IMPACT_SUMMMON aeImpactSummon) = 0;
    virtual void Event_Move(uImpactExecute& aImpactExecute, float afMoveTime, E_IMPACT_TARGET aeImpactTarget) = 0;
    virtual void Event_Rotate(uImpactExecute& aImpactExecute, float afFixAngle, E_IMPACT_ROTATE aeImpactRotate) = 0;
    // Takes both selectors, and only the second can name a cell.
    virtual void Event_MoveAttach(uImpactExecute& aImpactExecute, float afMoveTime, float afDistance,
                                  E_IMPACT_ACTOR aeImpactActor, E_IMPACT_OBJECT aeImpactObject) = 0;
    // Neighbouring floats and the two colours have the same types, so arguments in the wrong order
    // still compile.
    virtual void Event_Material(uImpactExecute& aImpactExecute, float afDuration, float afShaderTime, Color aFirstColor,
                                Color aSecondColor, float afValue1, float afValue2, E_MATERIAL_TYPE aeMaterialType,
                                E_IMPACT_ACTOR aeImpactActor, E_IMPACT_TARGET aeImpactTarget) = 0;
    virtual void Event_Sound(uImpactExecute& aImpactExecute, float afVolume, bool abLoop, const std::string& astrSound);
    // The same parameters as Event_Sound, so the compiler will not notice if the two are mixed up.
    virtual void Event_Voice(uImpactExecute& aImpactExecute, float afVolume, bool abLoop, const std::string& astrSound);
    virtual void Event_CameraShake(uImpactExecute& aImpactExecute, float afShakeTime, float afShakeSpeed_Start,
                                   float afShakeSpeed_End, float afShakePower_Start, float afShakePower_End,
                                   E_IMPACT_SHAKE aeImpactShake) = 0;
    virtual void Event_CameraZoomOut(uImpactExecute& aImpactExecute, float afZoomTime, float afZoomSize,
                                     bool abActive) = 0;
    virtual void Event_CameraZoomReset(uImpactExecute& aImpactExecute, float afDuration) = 0;
    // The one camera event that is given a damage amount and a target mask.
    virtual void Event_CameraZoomDam(uImpactExecute& aImpactExecute, float afDuration, int aiDamage,
                                     E_IMPACT_TARGET aeImpactTargetType) = 0;
    virtual void Event_Discard(uImpactExecute& aImpactExecute) = 0;
    // The duration comes last here, while the shake and the zooms take their time first.
    virtual void Event_ScreenDark(uImpactExecute& aImpactExecute, float afStartBright, float afEndBright,
                                  float afDuration) = 0;
    virtual void Event_Active_Pet(uImpactExecute& aImpactExecute, int aiMeshIndex, bool abActive, bool abEffectDelete);
    virtual void Event_Ani_Pet(uImpactExecute& aImpactExecute, float afSpeed, E_ANI_TYPE aeAniType);
    virtual void Event_Effect_Pet(uImpactExecute& aImpactExecute, const std::string& astrEffectName);
    // Pure, unlike Event_Effect_Pet, because it also names an object and a mask, which reach
    // beyond the pet.
    virtual void Event_EffectFlying_Pet(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                                        E_IMPACT_TARGET aeImpactTarget, const std::string& astrEffectName) = 0;
    virtual void Event_Move_Pet(uImpactExecute& aImpactExecute, float afMoveTime, float afOffsetX, float afOffsetY,
                                float afOffsetZ, E_IMPACT_OBJECT aeImpactObject, E_IMPACT_TARGET aeImpactTarget,
                                E_DUMMY_TYPE aeDummyType) = 0;
    virtual void Event_Rotate_Pet(uImpactExecute& aImpactExecute, float afMoveTime, float afOffsetY,
                                  E_IMPACT_ROTATE_PET aeImpactRotatePet, E_IMPACT_OBJECT aeImpactObject) = 0;
    virtual void Event_CellMove_Pet(uImpactExecute& aImpactExecute, float afMoveTime, float afOffsetY,
                                    int aiCellMoveCount);
    virtual void Event_Material_Pet(uImpactExecute& aImpactExecute, float afDuration, float afShaderTime,
                                    Color aFirstColor, Color aSecondColor, float afValue1, float afValue2,
                                    E_MATERIAL_TYPE aeMaterialType);
    virtual void Event_Freeze(uImpactExecute& aImpactExecute, float afFreezeTime, E_IMPACT_ACTOR aeImpactActor,
                              E_IMPACT_TARGET aeImpactTarget) = 0;

protected:
    // Protected and not virtual: nobody can delete an implementation through this interface, so it
    // must be destroyed as its own type.
    ~iImpactFunction() = default;
};
