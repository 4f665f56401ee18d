// The one fade that music channels, loop sources and the instant sound share.
#pragma once

#include "platform/scene/component.h"

class AudioSource;

/// The first step already counts the present frame, so a duration of 0 sets the target at once.
Routine CoFadeVolume(Ref<AudioSource> aSource, float afFrom, float afTo, float afSeconds);
