/*
 * Counts end callbacks up as they are handed out and down as they are called, and gives up waiting
 * at a deadline.
 */
#include "battle/events/completions.h"

#include "frame/log/debug.h"
#include "platform/scene/game_time.h"

Action Completions::Expect() {
    ++miPending;
    return {this, [this] { --miPending; }};
}

Wait Completions::All() const {
    // The deadline is fixed when All is called, not when a callback was handed out.
    return Until([this, deadline = Time::Now() + kPatienceSeconds] {
        if (miPending <= 0) return true;
        if (Time::Now() < deadline) return false;
        Debug::LogError("A battle event gave up waiting for an end callback");
        return true;
    });
}
