// The audio sources of the sound manager: music channels, two for one-shots, and a pool for loops.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class AudioSource;
class uBGMController;

class uMGRAudio : public Component {
public:
    static constexpr int kNoSource = -1;

    void SetAllAudioVolume(float afVolume);
    void SetBGMAudioVolume(float afVolume);
    void SetEffectAudioVolume(float afVolume);

    void BGM_Stop();
    /// Empty in a rig without channels.
    Ref<uBGMController> BGM_ActiveCH() const;
    void BGM_ChannelChange();

    void PlayUISnd(const AudioClipPtr& aClip, float afVolumeScale);
    void PlayEffSnd(const AudioClipPtr& aClip, float afVolumeScale);
    /// The index of the loop source taken; `kNoSource` without a clip or a free source.
    int PlayEffSndLoop(const AudioClipPtr& aClip, float afVolume);
    void StopSndLoop(int aiIndex, float afSeconds);
    void StopSndLoop(float afSeconds);
    /// The first free loop source; none, and `kNoSource`, when all are busy.
    Ref<AudioSource> GetAudioSourceLoop(int& aiIndex) const;

private:
    Routine CoStopSndLoop(Ref<AudioSource> aSource, float afSeconds);

    std::vector<Ref<uBGMController>> _BGM_Controller;
    Ref<AudioSource> _AudioSrc_UI;
    Ref<AudioSource> _AudioSrc_Eff;
    /// A source is free while its object is inactive.
    std::vector<Ref<AudioSource>> _AudioSrcLoopList;
    int mActiveChIdx = 0;

    FIELDS(_BGM_Controller, _AudioSrc_UI, _AudioSrc_Eff, _AudioSrcLoopList);
};
