// One music channel: plays, links, fades and stops music on the audio source of its object.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class AudioSource;

/// An absent clip is silence of length 0.
class uBGMController : public Component {
public:
    Ref<AudioSource> AudioSrc();
    void SetAudioSrc(const Ref<AudioSource>& aSource) { mAudioSrc = aSource; }

    void SetVolume(float afVolume);
    void Stop();
    void Play(const AudioClipPtr& aClip, float afVolume);
    /// The first clip once, then the second over and over.
    void LinkPlay(AudioClipPtr aFirst, AudioClipPtr aSecond, float afVolume);
    void FadeIn(float afTargetVolume, float afSeconds);
    /// Leaves the source playing at volume 0.
    void FadeOut(float afSeconds);

private:
    void StopRoutines();
    void StartClip(const AudioClipPtr& aClip, float afVolume);
    Routine CoLinkPlay(AudioClipPtr aFirst, AudioClipPtr aSecond, float afVolume);

    Ref<AudioSource> mAudioSrc;
    RoutineHandle mCoFade;
    RoutineHandle mLinkCoroutine;
};
