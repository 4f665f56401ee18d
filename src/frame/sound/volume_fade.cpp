/*
 * Steps a source's volume towards a target once per frame, and ends early if the source is gone
 * after a wait.
 */
#include "frame/sound/volume_fade.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/game_time.h"

Routine CoFadeVolume(Ref<AudioSource> aSource, float afFrom, float afTo, float afSeconds) {
    for (float elapsed = Time::Delta(); aSource && elapsed < afSeconds; elapsed += Time::Delta()) {
        aSource->SetVolume(Lerp(afFrom, afTo, elapsed / afSeconds));
        co_await NextFrame();
    }
    // The loop stops short of the target: 1 second in frames of 0.25 sets 0.25, 0.5 and 0.75 of
    // the way, and this line the rest.
    if (aSource) aSource->SetVolume(afTo);
}
