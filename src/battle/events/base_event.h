// The contract of a battle event: it changes the model when it is queued, and shows itself when its turn comes.
#pragma once

#include "battle/pooled_record.h"

/// An event that comes as a text is its own JSON record. Fields with an m prefix are the client's.
class iBaseEvent {
public:
    virtual ~iBaseEvent() = default;

    /// Presents the event. A request that fails clears the queue inside the call, so read no field after a send.
    virtual Routine CoUpdate() = 0;
    /// After `CoUpdate`, in offline battles only.
    virtual void CheckTutorial() {}
    /// Applies the event to the model, at the moment it is queued.
    virtual void PreProcessing() {}
    /// The queue has done with the event, whether it was played or not.
    virtual void ClearReturn() {}
};

template <class T>
class uPooledEvent : public uPooledRecord<T>, public iBaseEvent {
public:
    void ClearReturn() override { uPooledRecord<T>::ClearReturn(); }
};
