// Plays one impact script for one actor: READY, then LOOP for each hit group of the result, then END.
#pragma once

#include "battleview/impact/impact_event.h"
#include "frame/class_pool.h"

class uActorControl;
class uImpactData;
class uImpactDataClass;

NAMED_ENUM(E_IMPACT_CLASS, eIC_NONE, eIC_LOOP, eIC_READY, eIC_END);

/// It only keeps time; what an event does is up to the `iImpactFunction`.
class uImpactExecute : public uClassPoolParent<uImpactExecute> {
public:
    /// The actor, the result and the callback may be empty. It owns the result until `ClearReturn`.
    void Init(std::shared_ptr<uImpactEventXml> aImpactEventXml, const Ref<uActorControl>& aActorControl,
              std::shared_ptr<uImpactDataClass> aImpactDataClass, const Action& aCallback);
    /// A part that starts here is first looked at in the next call.
    void ImpactUpdate(iImpactFunction& aImpactFunction, float afUpdateTime);
    void ClearReturn() override;

    /// The hit group of this pass, or null. READY and END see the first.
    const uImpactData* GetCurrImpactData() const;
    /// Delays the rest of the part.
    void SetFreezeTime(float afFreezeTime) { mfEventUpdateTime -= afFreezeTime; }
    void PlayImpactEvent(E_IMPACT_CLASS aeImpactClass, int aiLoopIndex);

    // The editor chooses the parts and the number of passes. With no part to play, the first update ends the script.
    void Init_Editor(std::shared_ptr<uImpactEventXml> aImpactEventXml, const Ref<uActorControl>& aActorControl,
                     std::shared_ptr<uImpactDataClass> aImpactDataClass, bool abIsStart, bool abIsLoop, bool abIsEnd,
                     const Action& aCallback);
    void ImpactUpdate_Editor(iImpactFunction& aImpactFunction, int aiLoopCount, bool abIsStart, bool abIsLoop,
                             bool abIsEnd, float afUpdateTime, const Action& aStopLoopCallback);

    /// Null once the script has ended.
    std::shared_ptr<uImpactEventXml> mImpactEventXml;
    E_IMPACT_CLASS mImpactClassType = E_IMPACT_CLASS::eIC_NONE;
    /// The owner. It empties when the actor leaves the board.
    Ref<uActorControl> mActorControl;
    std::shared_ptr<uImpactDataClass> mImpactDataClass;
    int miImpactLoopIndex = 0;
    float mfEventUpdateTime = 0;

private:
    void Hold(std::shared_ptr<uImpactEventXml> aImpactEventXml, const Ref<uActorControl>& aActorControl,
              std::shared_ptr<uImpactDataClass> aImpactDataClass, const Action& aCallback);
    void ForgetRemovedOwner();
    int PackCount() const;
    /// True when the part is over.
    bool FireDueEvents(iImpactFunction& aImpactFunction, float afUpdateTime);
    void StopEffectLoop() const;
    void EndImpactEvent();

    const uImpactEventXml::EventList* mImpactEventList = nullptr;
    size_t miEventIndex = 0;
    Action mCallback;
    /// Tells the owner from the next minion that its pooled actor plays.
    int miOwnerIndex = -1;
};
