/*
 * Moves the time scale by one key press at a time: from 1.5, the slowing key gives 1, then 0.1.
 */
#include "frame/time_scale_keys.h"

#include "platform/scene/game_time.h"
#include "platform/ui/input.h"

void FollowTimeScaleKeys(float speedUpStep) {
    constexpr float kSlowDownFactor = 0.1f;
    const float scale = Time::Scale();
    if (Input::KeyPressed(Key{'['})) {
        Time::SetScale(scale > 1 ? 1 : scale * kSlowDownFactor);
    } else if (Input::KeyPressed(Key{']'})) {
        Time::SetScale(scale < 1 ? 1 : scale + speedUpStep);
    }
}
