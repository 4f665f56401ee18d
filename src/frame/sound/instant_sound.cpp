/*
 * Plays one audio source made from a prefab: Init creates it, PlayInstant starts it, and Fadeout
 * lowers its volume to 0 and then destroys the object.
 */
#include "frame/sound/instant_sound.h"

#include "frame/log/debug.h"
#include "frame/sound/volume_fade.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/templates.h"

void sInstantSound::Init() {
    if (mAudioSrc) return Debug::LogWarning("## sInstantSound is already created");
    const auto object = Instantiate("prefab/prInstantAudioSrc", Object());
    if (object) mAudioSrc = object->GetComponent<AudioSource>();
}

void sInstantSound::PlayInstant(float afVolume) {
    if (!Check() || !mAudioSrc) return;
    mAudioSrc->SetVolume(afVolume);
    mAudioSrc->Play();
}

void sInstantSound::Fadeout(float afSeconds) {
    if (!Check()) return;
    const auto sound = Instance();
    // The running fade has to end first, or two routines would both set the volume in each frame.
    sound->mCoFade.Stop();
    if (sound->mAudioSrc) sound->mCoFade = sound->StartRoutine(sound->CoFadeout(afSeconds));
}

Routine sInstantSound::CoFadeout(float afSeconds) {
    co_await CoFadeVolume(mAudioSrc, mAudioSrc->Volume(), 0, afSeconds);
    Object()->Destroy();
}
