// The battle's event queue. An event changes the model when it is added, and is shown when those before it have ended.
// Every routine of a presentation runs on this component, the impact scripts too.
#pragma once

#include <deque>
#include <functional>
#include <map>

#include "battle/impact_function.h"
#include "frame/class_pool.h"
#include "frame/singleton.h"

class iBaseEvent;
class uActorControl;
class uCell;
class uChampion;
class uImpactData;
class uImpactDataClass;
class uImpactEventXml;
enum class E_MATCHING_TYPE;

class sMGREvent : public ObjectSingleton<sMGREvent>, public iImpactFunction {
public:
    using ActorVisitor = std::function<void(const Ref<uActorControl>&)>;
    using CellVisitor = std::function<void(const Ref<uCell>&)>;

    sMGREvent();
    ~sMGREvent() override;

    // The queue (event_manager.cpp)

    /// Drops what is queued and starts the playback.
    void Initialize(E_MATCHING_TYPE aeMatchingType);
    /// Stops every routine and returns every event. Nothing plays until the next `Initialize`.
    void Clear();
    /// Past `kMostWaiting` the event is dropped, unapplied, and the battle link with it; so is every later one until
    /// the next `Initialize`.
    void AddEvent(std::shared_ptr<iBaseEvent> aAddEvent);
    /// The player has left the match: the event that ends it plays as soon as it is queued, and what waits before it,
    /// or is showing, is let go unshown. Its changes to the model have been made already.
    void HurryToEnd();
    /// Without the one that is playing.
    int GetEventCount() const { return static_cast<int>(mEventList.size()); }
    /// The one that plays next, or null.
    const iBaseEvent* NextEvent() const { return mEventList.empty() ? nullptr : mEventList.front().get(); }
    /// Without the one that is playing, in the order in which they play.
    const std::deque<std::shared_ptr<iBaseEvent>>& WaitingEvents() const { return mEventList; }

    /// Far more than a match sends ahead of its playback. A server that sends more only piles them up.
    static constexpr size_t kMostWaiting = 4096;

    /// Queues the opponent's draws of a skill. The result may be null.
    void CreateCardDrawEvent(const std::shared_ptr<uImpactDataClass>& aImpactDataClass);
    /// Shows the player's draws of a skill, one after another. The result may be null.
    static Routine CoCardDrawEvent(std::shared_ptr<uImpactDataClass> aImpactDataClass);

    // The impact scripts (battleview/impact/impact_playback.cpp)

    /// Always calls back, maybe before it returns. The actor and the result may be empty; the result is given back
    /// when the script has ended.
    void StartImpactEvent(int aiImpactEventID, const Ref<uActorControl>& aActorControl,
                          std::shared_ptr<uImpactDataClass> aImpactDataClass, bool abIsImpactSkin,
                          const Action& aCallback);
    /// Parsed once. Null, after an error popup, when it is missing or cannot be read.
    std::shared_ptr<uImpactEventXml> CreateImpactEventXml(int aiImpactEventID);

    // Whom an event reaches (impact_targets.cpp). The walks go over the current hit group.

    /// Without an owner on the board the side is that of the result's owner, and without that every actor passes.
    static bool CheckSide(const uImpactExecute& aImpactExecute, const Ref<uActorControl>& aActorControl,
                          E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE aeOwnerType);
    static void CheckDataTarget(const uImpactExecute& aImpactExecute, E_IMPACT_TARGET aeImpactTarget,
                                E_OWNER_TYPE aeOwnerType, const ActorVisitor& aCallback);
    static void CheckDataCell(const uImpactExecute& aImpactExecute, const CellVisitor& aCallback);
    static void CheckDataActor(const uImpactExecute& aImpactExecute, E_IMPACT_HIT aeImpactHit,
                               E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE aeOwnerType, const ActorVisitor& aCallback);
    static void CheckDataActor_First(const uImpactExecute& aImpactExecute, E_IMPACT_HIT aeImpactHit,
                                     E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE aeOwnerType,
                                     const ActorVisitor& aCallback);

    // These never give the owner.
    static Ref<uCell> GetFirstCell(const uImpactData& aImpactData);
    static Ref<uActorControl> GetFirstActor(const uImpactExecute& aImpactExecute, const uImpactData& aImpactData);
    static Ref<uActorControl> GetFirstActor(const uImpactExecute& aImpactExecute, const uImpactData& aImpactData,
                                            E_IMPACT_HIT aeImpactHit);
    static Ref<uActorControl> GetFirstActor(const uImpactExecute& aImpactExecute, const uImpactData& aImpactData,
                                            E_IMPACT_TARGET aeImpactTarget);
    static Ref<uActorControl> GetFirstTarget(const uImpactExecute& aImpactExecute, const uImpactData& aImpactData);
    static Ref<uActorControl> GetFirstTarget(const uImpactExecute& aImpactExecute, const uImpactData& aImpactData,
                                             E_IMPACT_TARGET aeImpactTarget);

    // Starting effects (impact_effects.cpp)

    static void CreateEffect(const Ref<uActorControl>& aActorControl, const std::string& astrEffectName, bool abIsLoop);
    static void CreateEffect(const Ref<SceneObject>& aTrans, const std::string& astrEffectName);
    static void CreateEffectFlying(const Ref<uActorControl>& aFrom, const Ref<uActorControl>& aTo,
                                   const std::string& astrEffectName);
    static void CreateEffectFlying(const Ref<uActorControl>& aFrom, const Ref<SceneObject>& aTo,
                                   const std::string& astrEffectName);
    static void CreateEffectSplineMove(int aiCellID, const std::string& astrEffectName);
    /// The cell's id when the ring is numbered clockwise.
    static int GetChangeCellID(const uChampion& aChampion, int aiCellID);

    // The events. One that lacks its owner, pet, hit group or target does nothing.

    void Event_Ani(uImpactExecute& aImpactExecute, float afSpeed, E_ANI_TYPE aeAniType) override;
    void Event_Effect(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject, E_IMPACT_TARGET aeImpactTarget,
                      E_OWNER_TYPE aeOwnerType, bool abIsLoop, const std::string& astrEffectName) override;
    void Event_EffectFlying(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                            E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE aeOwnerType,
                            const std::string& astrEffectName) override;
    void Event_EffectSplineMove(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                                E_IMPACT_TARGET aeImpactTarget, const std::string& astrEffectName) override;
    void Event_Hit(uImpactExecute& aImpactExecute, E_IMPACT_HIT aeImpactHit, E_IMPACT_TARGET aeImpactTarget,
                   E_OWNER_TYPE aeOwnerType) override;
    void Event_Summon(uImpactExecute& aImpactExecute, E_IMPACT_SUMMMON aeImpactSummon) override;
    void Event_Move(uImpactExecute& aImpactExecute, float afMoveTime, E_IMPACT_TARGET aeImpactTarget) override;
    void Event_Rotate(uImpactExecute& aImpactExecute, float afFixAngle, E_IMPACT_ROTATE aeImpactRotate) override;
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
    void Event_CameraZoomDam(uImpactExecute& aImpactExecute, float afDuration, int aiDamage,
                             E_IMPACT_TARGET aeImpactTargetType) override;
    void Event_Discard(uImpactExecute& aImpactExecute) override;
    void Event_ScreenDark(uImpactExecute& aImpactExecute, float afStartBright, float afEndBright,
                          float afDuration) override;
    void Event_EffectFlying_Pet(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                                E_IMPACT_TARGET aeImpactTarget, const std::string& astrEffectName) override;
    void Event_Move_Pet(uImpactExecute& aImpactExecute, float afMoveTime, float afOffsetX, float afOffsetY,
                        float afOffsetZ, E_IMPACT_OBJECT aeImpactObject, E_IMPACT_TARGET aeImpactTarget,
                        E_DUMMY_TYPE aeDummyType) override;
    void Event_Rotate_Pet(uImpactExecute& aImpactExecute, float afMoveTime, float afOffsetY,
                          E_IMPACT_ROTATE_PET aeImpactRotatePet, E_IMPACT_OBJECT aeImpactObject) override;
    void Event_Freeze(uImpactExecute& aImpactExecute, float afFreezeTime, E_IMPACT_ACTOR aeImpactActor,
                      E_IMPACT_TARGET aeImpactTarget) override;

private:
    Routine CoBattleUpdate() { return CoPlayEvents(false); }
    Routine CoBattleUpdate_Tutorial() { return CoPlayEvents(true); }
    Routine CoPlayEvents(bool abIsTutorial);

    Routine CoImpactEvent(std::shared_ptr<uImpactEventXml> aImpactEventXml, Ref<uActorControl> aActorControl,
                          std::shared_ptr<uImpactDataClass> aImpactDataClass, Action aCallback);
    void ClearImpactExecutePool();
    /// Gives back the players whose routines have been stopped, without calling back.
    void ClearImpactExecuteList();

    /// Refuses what comes past the bound, and drops the link once for it.
    void Overflow();
    /// Stops the presentation, and lets go every event that waits before the one that ends the match.
    void SkipToEnd();

    std::deque<std::shared_ptr<iBaseEvent>> mEventList;
    std::shared_ptr<iBaseEvent> mCurrEvent;
    bool mbOverflowed = false;
    bool mbTutorialPlayback = false;
    bool mbHurryToEnd = false;
    /// The event whose arrival ended the match, until it has been shown.
    std::weak_ptr<iBaseEvent> mEndingEvent;
    RoutineHandle mPlayback;

    std::map<int, std::shared_ptr<uImpactEventXml>> mImpactEventXmlDic;
    uMGRClassPool<uImpactExecute> mImpactExecutePool;
    std::vector<std::shared_ptr<uImpactExecute>> mImpactExecuteList;
};
