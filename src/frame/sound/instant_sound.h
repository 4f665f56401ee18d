// The built-in music of the title, which plays before the sound list is loaded and is destroyed once it has faded out.
#pragma once

#include "frame/singleton.h"

class AudioSource;

class sInstantSound : public InstanceSingleton<sInstantSound> {
public:
    void Init();
    void PlayInstant(float afVolume);
    /// Does nothing when there is no instant sound. A second call starts over from the present volume.
    static void Fadeout(float afSeconds);

private:
    Routine CoFadeout(float afSeconds);

    Ref<AudioSource> mAudioSrc;
    RoutineHandle mCoFade;
};
