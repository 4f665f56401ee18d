/*
 * Spreads volume, stop and play calls over a set of audio sources. Music goes through one active
 * channel at a time, picked by `mActiveChIdx`, while volume and stop reach every channel. Loops
 * borrow a source from the pool: `PlayEffSndLoop` activates its object to claim it, and
 * `CoStopSndLoop` deactivates it after the fade to give it back.
 */
#include "frame/sound/audio_rig.h"

#include "frame/sound/bgm_controller.h"
#include "frame/sound/volume_fade.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uMGRAudio);

void uMGRAudio::SetAllAudioVolume(float afVolume) {
    SetBGMAudioVolume(afVolume);
    SetEffectAudioVolume(afVolume);
}

void uMGRAudio::SetBGMAudioVolume(float afVolume) {
    for (const auto& channel : _BGM_Controller) {
        if (channel) channel->SetVolume(afVolume);
    }
}

void uMGRAudio::SetEffectAudioVolume(float afVolume) {
    if (_AudioSrc_UI) _AudioSrc_UI->SetVolume(afVolume);
    if (_AudioSrc_Eff) _AudioSrc_Eff->SetVolume(afVolume);
    for (const auto& source : _AudioSrcLoopList) {
        if (source) source->SetVolume(afVolume);
    }
}

void uMGRAudio::BGM_Stop() {
    for (const auto& channel : _BGM_Controller) {
        if (channel) channel->Stop();
    }
}

Ref<uBGMController> uMGRAudio::BGM_ActiveCH() const {
    return _BGM_Controller.empty() ? nullptr : _BGM_Controller[mActiveChIdx];
}

void uMGRAudio::BGM_ChannelChange() {
    // Wraps around: with two channels 0 goes to 1 and 1 back to 0. Without channels it stays 0.
    if (++mActiveChIdx >= std::ssize(_BGM_Controller)) mActiveChIdx = 0;
}

void uMGRAudio::PlayUISnd(const AudioClipPtr& aClip, float afVolumeScale) {
    if (_AudioSrc_UI) _AudioSrc_UI->PlayOneShot(aClip, afVolumeScale);
}

void uMGRAudio::PlayEffSnd(const AudioClipPtr& aClip, float afVolumeScale) {
    if (_AudioSrc_Eff) _AudioSrc_Eff->PlayOneShot(aClip, afVolumeScale);
}

int uMGRAudio::PlayEffSndLoop(const AudioClipPtr& aClip, float afVolume) {
    int index = kNoSource;
    const auto source = GetAudioSourceLoop(index);
    // Checked before the source is activated, so a missing clip takes none from the pool.
    if (!aClip || !source) return kNoSource;
    source->SetActive(true);
    source->SetClip(aClip);
    source->SetVolume(afVolume);
    source->Play();
    return index;
}

// `aiIndex` is both the loop counter and the result: with source 0 busy and 1 free, it leaves as
// 1.
Ref<AudioSource> uMGRAudio::GetAudioSourceLoop(int& aiIndex) const {
    for (aiIndex = 0; aiIndex < std::ssize(_AudioSrcLoopList); ++aiIndex) {
        const auto& source = _AudioSrcLoopList[aiIndex];
        if (source && !source->Object()->IsActiveSelf()) return source;
    }
    aiIndex = kNoSource;
    return {};
}

void uMGRAudio::StopSndLoop(int aiIndex, float afSeconds) {
    // Also lets `kNoSource` pass without effect.
    if (aiIndex < 0 || aiIndex >= std::ssize(_AudioSrcLoopList)) return;
    const auto& source = _AudioSrcLoopList[aiIndex];
    // The source hosts the fade, so a second fade of it ends with the first and cannot cut off its next loop.
    if (source && source->Object()->IsActiveInHierarchy()) source->StartRoutine(CoStopSndLoop(source, afSeconds));
}

void uMGRAudio::StopSndLoop(float afSeconds) {
    for (int index = 0; index < std::ssize(_AudioSrcLoopList); ++index) StopSndLoop(index, afSeconds);
}

Routine uMGRAudio::CoStopSndLoop(Ref<AudioSource> aSource, float afSeconds) {
    const float volume = aSource->Volume();
    co_await CoFadeVolume(aSource, volume, 0, afSeconds);
    // Silenced before the volume goes back up, or the loop could be heard again.
    aSource->Stop();
    aSource->SetVolume(volume);
    aSource->SetClip(nullptr);
    // Last, as it frees the source for the next loop.
    aSource->SetActive(false);
}
