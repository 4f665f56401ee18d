// The battle's event queue. An event changes the model when it is added, and is shown when those before it have ended.
// Every routine of a presentation runs on this component, the impact scripts too.
#pragma once

#include <deque>

#include "frame/singleton.h"

class iBaseEvent;
class uActorControl;
class uImpactDataClass;
enum class E_MATCHING_TYPE;

class sMGREvent : public ObjectSingleton<sMGREvent> {
public:
    // The queue (event_manager.cpp)

    /// Drops what is queued and starts the playback.
    void Initialize(E_MATCHING_TYPE aeMatchingType);
    /// Stops every routine and returns every event. Nothing plays until the next `Initialize`.
    void Clear();
    void AddEvent(std::shared_ptr<iBaseEvent> aAddEvent);
    /// Without the one that is playing.
    int GetEventCount() const { return static_cast<int>(mEventList.size()); }

    /// Queues the opponent's draws of a skill. The result may be null.
    void CreateCardDrawEvent(const std::shared_ptr<uImpactDataClass>& aImpactDataClass);
    /// Shows the player's draws of a skill, one after another. The result may be null.
    static Routine CoCardDrawEvent(std::shared_ptr<uImpactDataClass> aImpactDataClass);

    // The impact scripts

    /// Always calls back. The actor and the result may be empty; the result is given back when the script has ended.
    // TODO(#12): play the script.
    void StartImpactEvent(int /*aiImpactEventID*/, const Ref<uActorControl>& /*aActorControl*/,
                          std::shared_ptr<uImpactDataClass> /*aImpactDataClass*/, bool /*abIsImpactSkin*/,
                          const Action& aCallback) {
        aCallback();
    }

private:
    Routine CoBattleUpdate() { return CoPlayEvents(false); }
    Routine CoBattleUpdate_Tutorial() { return CoPlayEvents(true); }
    Routine CoPlayEvents(bool abIsTutorial);
    // TODO(#12): empty `mImpactExecutePool`.
    void ClearImpactExecutePool() {}

    std::deque<std::shared_ptr<iBaseEvent>> mEventList;
    std::shared_ptr<iBaseEvent> mCurrEvent;
    RoutineHandle mPlayback;
};
