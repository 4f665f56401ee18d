// Lets an event wait for the end callbacks of what it has started.
#pragma once

#include "platform/core/callback.h"
#include "platform/scene/routine.h"

/// A local of the waiting routine. A callback that comes after the routine has ended does nothing.
class Completions : public Tracked {
public:
    /// Far longer than any presentation.
    static constexpr double kPatienceSeconds = 60;

    /// One more callback to wait for. It may be called at once.
    Action Expect();
    /// Until all have been called. One that has been lost is logged in the end, so that the queue moves on.
    Wait All() const;

private:
    int miPending = 0;
};
