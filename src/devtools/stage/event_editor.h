// Plays one impact script on the tool stage. With no match, the target, the skill's cell and the numbers are made up.
#pragma once

#include "battle/impact_function.h"
#include "frame/singleton.h"

class uActorControl;
class uCell;
class uImpactEventXml;
class uToolActor;

/// An event whose actor or cell is missing does nothing.
class sMGREventEditor : public ObjectSingleton<sMGREventEditor>, public iImpactFunction {
public:
    /// The flags choose among READY, LOOP and END. A preview that is stopped does not call back.
    void StartImpactEvent(std::shared_ptr<uImpactEventXml> aImpactEventXml, const Ref<uActorControl>& aActorControl,
                          int aiLoopCount, bool abIsStart, bool abIsLoop, bool abIsEnd, const Action& aCallback);
    // Fades the looping sounds of the running script and ends its coroutine. It may be called with
    // nothing running, as StartImpactEvent does. Looping effects are left to StopEffectLoop.
    void StopImpactEvent();
    // Reaches the edited actor, the target and the pet, skipping those that are missing. The
    // player is also given it as a callback, so it can run in the middle of a script.
    void StopEffectLoop();

    /// Null while nothing runs.
    const std::shared_ptr<uImpactExecute>& ImpactExecute() const { return mImpactExecute; }
    // The player's own event time, or 0 when there is no player.
    float EventUpdateTime() const;

    /// Any enemy bit means the target; otherwise the own champion means the owner, and own minions the target.
    static Ref<uActorControl> CheckDataTarget(const Ref<uActorControl>& aOwner, const Ref<uActorControl>& aTarget,
                                              E_IMPACT_TARGET aeImpactTarget,
                                              E_OWNER_TYPE aeOwnerType = E_OWNER_TYPE::eOT_OWNER_INCLUDE);

    // Static, like the two below: what they work on comes in through the parameters, so they need
    // no running preview.
    static void CreateEffect(const Ref<uActorControl>& aActorControl, const std::string& astrEffectName, bool abIsLoop);
    // Does nothing without aTo, so the result of a lookup can be passed straight in.
    static void CreateEffectFlying(const Ref<uActorControl>& aFrom, const Ref<uActorControl>& aTo,
                                   const std::string& astrEffectName);
    // Uses the actor's cell ID rather than its transform. A null actor does nothing.
    static void CreateEffectSplineMove(const Ref<uActorControl>& aActorControl, const std::string& astrEffectName);

    // The events (event_editor_events.cpp)

    void Event_Ani(uImpactExecute& aImpactExecute, float afSpeed, E_ANI_TYPE aeAniType) override;
    // For a cell, neither the filter nor abIsLoop is used; both matter for actors alone.
    void Event_Effect(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject, E_IMPACT_TARGET aeImpactTarget,
                      E_OWNER_TYPE aeOwnerType, bool abIsLoop, const std::string& astrEffectName) override;
    void Event_EffectFlying(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                            E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE aeOwnerType,
                            const std::string& astrEffectName) override;
    // The centre is refused with a warning.
    void Event_EffectSplineMove(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                                E_IMPACT_TARGET aeImpactTarget, const std::string& astrEffectName) override;
    void Event_Hit(uImpactExecute& aImpactExecute, E_IMPACT_HIT aeImpactHit, E_IMPACT_TARGET aeImpactTarget,
                   E_OWNER_TYPE aeOwnerType) override;
    // Accepted and ignored, so a summon changes nothing on the stage.
    void Event_Summon(uImpactExecute&, E_IMPACT_SUMMMON) override {}
    // The filter picks who moves, not where to: the goal is counted from the skill's cell.
    void Event_Move(uImpactExecute& aImpactExecute, float afMoveTime, E_IMPACT_TARGET aeImpactTarget) override;
    // afFixAngle is used for eIR_FIX alone.
    void Event_Rotate(uImpactExecute& aImpactExecute, float afFixAngle, E_IMPACT_ROTATE aeImpactRotate) override;
    // eIO_NONE sends the mover back to its place, while an object that cannot be found leaves it
    // as it is.
    void Event_MoveAttach(uImpactExecute& aImpactExecute, float afMoveTime, float afDistance,
                          E_IMPACT_ACTOR aeImpactActor, E_IMPACT_OBJECT aeImpactObject) override;
    void Event_Material(uImpactExecute& aImpactExecute, float afDuration, float afShaderTime, Color aFirstColor,
                        Color aSecondColor, float afValue1, float afValue2, E_MATERIAL_TYPE aeMaterialType,
                        E_IMPACT_ACTOR aeImpactActor, E_IMPACT_TARGET aeImpactTarget) override;
    void Event_CameraShake(uImpactExecute& aImpactExecute, float afShakeTime, float afShakeSpeed_Start,
                           float afShakeSpeed_End, float afShakePower_Start, float afShakePower_End,
                           E_IMPACT_SHAKE aeImpactShake) override;
    void Event_CameraZoomOut(uImpactExecute& aImpactExecute, float afZoomTime, float afZoomSize,
                             bool abActive) override;
    void Event_CameraZoomReset(uImpactExecute& aImpactExecute, float afDuration) override;
    void Event_CameraZoomDam(uImpactExecute&, float, int, E_IMPACT_TARGET) override {}
    void Event_Discard(uImpactExecute& aImpactExecute) override;
    void Event_ScreenDark(uImpactExecute& aImpactExecute, float afStartBright, float afEndBright,
                          float afDuration) override;
    void Event_EffectFlying_Pet(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                                E_IMPACT_TARGET aeImpactTarget, const std::string& astrEffectName) override;
    void Event_Move_Pet(uImpactExecute& aImpactExecute, float afMoveTime, float afOffsetX, float afOffsetY,
                        float afOffsetZ, E_IMPACT_OBJECT aeImpactObject, E_IMPACT_TARGET aeImpactTarget,
                        E_DUMMY_TYPE aeDummyType) override;
    // The object may be missing for eIRP_FIX, which needs nothing to face.
    void Event_Rotate_Pet(uImpactExecute& aImpactExecute, float afMoveTime, float afOffsetY,
                          E_IMPACT_ROTATE_PET aeImpactRotatePet, E_IMPACT_OBJECT aeImpactObject) override;
    // Freezing the owner also passes the time on to the player.
    void Event_Freeze(uImpactExecute& aImpactExecute, float afFreezeTime, E_IMPACT_ACTOR aeImpactActor,
                      E_IMPACT_TARGET aeImpactTarget) override;

private:
    // The body of a preview. StartImpactEvent stops the earlier one first, so two never share
    // mImpactExecute.
    Routine CoImpactEvent(std::shared_ptr<uImpactEventXml> aImpactEventXml, Ref<uActorControl> aActorControl,
                          int aiLoopCount, bool abIsStart, bool abIsLoop, bool abIsEnd, Action aCallback);

    // Asks the stage anew at each call, so a target exchanged during a script is the one that the
    // next event sees.
    Ref<uActorControl> Target() const;
    /// The owner, or whom the filter picks. Empty for an object that is no actor.
    Ref<uActorControl> ActorOf(const uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                               E_IMPACT_TARGET aeImpactTarget = E_IMPACT_TARGET::eIT_ENEMY) const;
    Ref<uActorControl> ActorOf(const uImpactExecute& aImpactExecute, E_IMPACT_ACTOR aeImpactActor,
                               E_IMPACT_TARGET aeImpactTarget = E_IMPACT_TARGET::eIT_ENEMY) const;
    /// The skill's cell or the centre. Empty for an object that is no cell.
    Ref<uCell> CellOf(E_IMPACT_OBJECT aeImpactObject) const;
    // Resolves the goal for both flying events, which differ in where the effect starts.
    void Launch(const uImpactExecute& aImpactExecute, const Ref<uActorControl>& aFrom, E_IMPACT_OBJECT aeImpactObject,
                E_IMPACT_TARGET aeImpactTarget, const std::string& astrEffectName) const;

    // Used without a null test by the lookups and by several events, so it has to be set before a
    // script starts.
    Ref<uToolActor> _ToolActor;

    // The current player. The coroutine keeps a second reference and compares the two to learn
    // whether its run is still the current one.
    std::shared_ptr<uImpactExecute> mImpactExecute;
    // Emptied together with mImpactExecute by StopImpactEvent.
    RoutineHandle mCoroutineImpact;

    FIELDS(_ToolActor);
};
