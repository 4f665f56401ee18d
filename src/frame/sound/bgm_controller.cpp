/*
 * Plays music on a single source, with at most two routines beside it: a fade and a link. `Play`,
 * `LinkPlay` and `Stop` cancel both first, so that nothing old changes the volume or the clip
 * afterwards; the fades replace just each other and let a link run on.
 */
#include "frame/sound/bgm_controller.h"

#include "frame/log/debug.h"
#include "frame/sound/volume_fade.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uBGMController);

Ref<AudioSource> uBGMController::AudioSrc() {
    // Looked up at first use, unless `SetAudioSrc` gave one.
    if (!mAudioSrc) mAudioSrc = GetComponent<AudioSource>();
    if (!mAudioSrc) Debug::LogError("@@ Error : uBGMController ( Cannot found AudioSource ) ");
    return mAudioSrc;
}

void uBGMController::SetVolume(float afVolume) {
    if (const auto source = AudioSrc()) source->SetVolume(afVolume);
}

void uBGMController::Stop() {
    StopRoutines();
    if (const auto source = AudioSrc()) source->Stop();
}

void uBGMController::Play(const AudioClipPtr& aClip, float afVolume) {
    StopRoutines();
    StartClip(aClip, afVolume);
}

void uBGMController::LinkPlay(AudioClipPtr aFirst, AudioClipPtr aSecond, float afVolume) {
    StopRoutines();
    mLinkCoroutine = StartRoutine(CoLinkPlay(std::move(aFirst), std::move(aSecond), afVolume));
}

void uBGMController::FadeIn(float afTargetVolume, float afSeconds) {
    mCoFade.Stop();
    // Starts from 0 whatever the volume is now, unlike `FadeOut`, which starts from the current
    // one.
    if (const auto source = AudioSrc()) mCoFade = StartRoutine(CoFadeVolume(source, 0, afTargetVolume, afSeconds));
}

void uBGMController::FadeOut(float afSeconds) {
    mCoFade.Stop();
    if (const auto source = AudioSrc()) mCoFade = StartRoutine(CoFadeVolume(source, source->Volume(), 0, afSeconds));
}

void uBGMController::StopRoutines() {
    mCoFade.Stop();
    mLinkCoroutine.Stop();
}

void uBGMController::StartClip(const AudioClipPtr& aClip, float afVolume) {
    const auto source = AudioSrc();
    if (!source) return;
    if (aClip) Debug::Log(Format("♩ BGM : {0}{1}", aClip->Name(), static_cast<float>(Time::Now())));
    source->Stop();
    source->SetClip(aClip);
    source->SetLoop(true);
    source->SetVolume(afVolume);
    source->Play();
}

Routine uBGMController::CoLinkPlay(AudioClipPtr aFirst, AudioClipPtr aSecond, float afVolume) {
    co_await NextFrame();
    StartClip(aFirst, afVolume);
    // `StartClip` loops the first clip too, so this wait is what makes it play once: a clip of 4
    // seconds is replaced after 4.
    co_await Seconds(aFirst ? aFirst->Length() : 0);
    StartClip(aSecond, afVolume);
}
