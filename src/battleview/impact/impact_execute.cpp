/*
 * Runs a script against a clock, firing the events of the current part in list order until one is
 * not due. FireDueEvents reports when a part is over, and the update methods then choose the next
 * part or end the script. PlayImpactEvent resets the clock and the event index together whenever a
 * part or pass starts. An Init must come before the updates, and ClearReturn hands the player back
 * to its pool.
 */
#include "battleview/impact/impact_execute.h"

#include "battle/model/impact_data.h"
#include "battleview/actors/actor_control.h"

namespace {

using enum E_IMPACT_CLASS;

/// More than its end event.
bool HasEvents(const uImpactEventXml::EventList& part) {
    // One event is taken to be the end event, so a part needs a second to be worth playing.
    return part.size() >= 2;
}

}  // namespace

void uImpactExecute::Hold(std::shared_ptr<uImpactEventXml> aImpactEventXml, const Ref<uActorControl>& aActorControl,
                          std::shared_ptr<uImpactDataClass> aImpactDataClass, const Action& aCallback) {
    mImpactEventXml = std::move(aImpactEventXml);
    mActorControl = aActorControl;
    miOwnerIndex = aActorControl ? aActorControl->GetObjectIndex() : -1;
    mImpactDataClass = std::move(aImpactDataClass);
    mCallback = aCallback;
    // The list pointer leads into the previous script, and PlayImpactEvent(eIC_NONE) does not set
    // it, so it has to be cleared here.
    mImpactEventList = nullptr;
    PlayImpactEvent(eIC_NONE, 0);
}

void uImpactExecute::Init(std::shared_ptr<uImpactEventXml> aImpactEventXml, const Ref<uActorControl>& aActorControl,
                          std::shared_ptr<uImpactDataClass> aImpactDataClass, const Action& aCallback) {
    Hold(std::move(aImpactEventXml), aActorControl, std::move(aImpactDataClass), aCallback);
    // The script must not be null here. LOOP is entered even if it holds just its end event, and
    // then lasts until that event's time.
    PlayImpactEvent(HasEvents(mImpactEventXml->_ImpactReadyEventList) ? eIC_READY : eIC_LOOP, 0);
}

void uImpactExecute::Init_Editor(std::shared_ptr<uImpactEventXml> aImpactEventXml,
                                 const Ref<uActorControl>& aActorControl,
                                 std::shared_ptr<uImpactDataClass> aImpactDataClass, bool abIsStart, bool abIsLoop,
                                 bool abIsEnd, const Action& aCallback) {
    Hold(std::move(aImpactEventXml), aActorControl, std::move(aImpactDataClass), aCallback);
    if (abIsStart && HasEvents(mImpactEventXml->_ImpactReadyEventList)) return PlayImpactEvent(eIC_READY, 0);
    if (abIsLoop && HasEvents(mImpactEventXml->_ImpactEventList)) return PlayImpactEvent(eIC_LOOP, 0);
    // If nothing was chosen, the class stays eIC_NONE with no list, which FireDueEvents reports as
    // a finished part.
    if (abIsEnd && HasEvents(mImpactEventXml->_ImpactEndEventList)) PlayImpactEvent(eIC_END, 0);
}

void uImpactExecute::PlayImpactEvent(E_IMPACT_CLASS aeImpactClass, int aiLoopIndex) {
    mImpactClassType = aeImpactClass;
    miImpactLoopIndex = aiLoopIndex;
    // Time beyond the end of the last part is dropped: if it ended at 1.0 and the clock read 1.03,
    // the next part still starts at 0.
    mfEventUpdateTime = 0;
    miEventIndex = 0;
    if (!mImpactEventXml) return;
    if (aeImpactClass == eIC_LOOP) mImpactEventList = &mImpactEventXml->_ImpactEventList;
    if (aeImpactClass == eIC_READY) mImpactEventList = &mImpactEventXml->_ImpactReadyEventList;
    if (aeImpactClass == eIC_END) mImpactEventList = &mImpactEventXml->_ImpactEndEventList;
}

void uImpactExecute::ForgetRemovedOwner() {
    if (!mActorControl) return;
    // The first test catches an actor that was put away, the second one that is already active
    // again under another index.
    if (!mActorControl->Object()->IsActiveInHierarchy() || mActorControl->GetObjectIndex() != miOwnerIndex)
        mActorControl = nullptr;
}

bool uImpactExecute::FireDueEvents(iImpactFunction& aImpactFunction, float afUpdateTime) {
    // False keeps an ended player from moving on or ending twice.
    if (!mImpactEventXml) return false;
    ForgetRemovedOwner();
    mfEventUpdateTime += afUpdateTime;
    for (; mImpactEventList && miEventIndex < mImpactEventList->size(); ++miEventIndex) {
        // The clock is read afresh for each event, so a freeze acts at once: if an event at clock
        // 1.0 takes off 0.3, one due at 0.9 waits, since the clock is now 0.7.
        if (!(*mImpactEventList)[miEventIndex].EventUpdate(aImpactFunction, *this, mfEventUpdateTime)) return false;
    }
    return true;
}

void uImpactExecute::ImpactUpdate(iImpactFunction& aImpactFunction, float afUpdateTime) {
    if (!FireDueEvents(aImpactFunction, afUpdateTime)) return;
    if (mImpactClassType == eIC_READY) return PlayImpactEvent(eIC_LOOP, 0);
    if (mImpactClassType == eIC_END) return EndImpactEvent();
    if (mImpactClassType != eIC_LOOP) return;
    // Three hit groups give passes 0, 1 and 2. With no result or an empty one there is still one
    // pass.
    if (miImpactLoopIndex + 1 < PackCount()) return PlayImpactEvent(eIC_LOOP, miImpactLoopIndex + 1);
    StopEffectLoop();
    HasEvents(mImpactEventXml->_ImpactEndEventList) ? PlayImpactEvent(eIC_END, 0) : EndImpactEvent();
}

void uImpactExecute::ImpactUpdate_Editor(iImpactFunction& aImpactFunction, int aiLoopCount, bool, bool abIsLoop,
                                         bool abIsEnd, float afUpdateTime, const Action& aStopLoopCallback) {
    if (!FireDueEvents(aImpactFunction, afUpdateTime)) return;
    if (mImpactClassType == eIC_READY) {
        // With neither later part chosen, control falls through to EndImpactEvent.
        if (abIsLoop || abIsEnd) return PlayImpactEvent(abIsLoop ? eIC_LOOP : eIC_END, 0);
    } else if (mImpactClassType == eIC_LOOP) {
        if (miImpactLoopIndex + 1 < aiLoopCount) return PlayImpactEvent(eIC_LOOP, miImpactLoopIndex + 1);
        aStopLoopCallback();
        if (abIsEnd && HasEvents(mImpactEventXml->_ImpactEndEventList)) return PlayImpactEvent(eIC_END, 0);
    }
    EndImpactEvent();
}

int uImpactExecute::PackCount() const {
    return mImpactDataClass ? static_cast<int>(mImpactDataClass->mImpactDataList.size()) : 0;
}

const uImpactData* uImpactExecute::GetCurrImpactData() const {
    // The editor's pass count may exceed the number of hit groups, so the index can lie outside
    // the list.
    if (!_DEFINE::Verify::InArray(miImpactLoopIndex, PackCount())) return nullptr;
    return mImpactDataClass->mImpactDataList[miImpactLoopIndex].get();
}

void uImpactExecute::StopEffectLoop() const {
    if (mActorControl) mActorControl->StopEffectLoop();
    if (mImpactDataClass) mImpactDataClass->StopEffectLoop();
}

void uImpactExecute::EndImpactEvent() {
    if (mActorControl && !mActorControl->IsDeathPending()) mActorControl->PlayAnimation(E_ANI_TYPE::eAT_STAND, 1);
    // Cleared along with the script, because it points into it. The null script is what ends the
    // loop in CoImpactEvent.
    mImpactEventList = nullptr;
    mImpactEventXml = nullptr;
    // The member is emptied before the call, so the callback runs once and may itself set up this
    // player again.
    std::exchange(mCallback, {})();
}

void uImpactExecute::ClearReturn() {
    // The result must go back before Hold drops the pointer to it. The callback is dropped without
    // being called, so a script cut short does not report its end.
    GiveBack(mImpactDataClass);
    Hold(nullptr, nullptr, nullptr, nullptr);
    // Last, because the pool may hand the player out again from here on.
    ReturnClassPool();
}
