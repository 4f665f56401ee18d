// Plays one clip, and any number of one-shots over it. It keeps time by the frame loop's real clock, device or not.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/scene/component.h"

class AudioSource : public Component {
public:
    struct OneShot {
        AudioClipPtr clip;
        float scale = 1;
        double endTime = 0;
    };

    const AudioClipPtr& Clip() const { return mClip; }
    /// Another clip stops the one that plays.
    void SetClip(AudioClipPtr clip);
    float Volume() const { return mVolume; }
    /// Clamped to 0..1. It applies to the one-shots too.
    void SetVolume(float volume);
    bool Loops() const { return mLoop; }
    void SetLoop(bool loop);

    /// From the start. Nothing plays without a clip or while the source is switched off.
    void Play();
    void PlayOneShot(const AudioClipPtr& clip, float scale = 1);
    /// Stops the one-shots too.
    void Stop();
    /// Of the source's own clip.
    bool IsPlaying() const;
    /// Those that still sound, oldest first.
    const std::vector<OneShot>& OneShots();

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

private:
    void StopClip();

    AudioClipPtr mClip;
    float mVolume = 1;
    bool mLoop = false;
    bool mPlayOnEnable = false;

    Mixer::Bus mBus = Mixer::NewBus();
    /// When the running pass of the clip began.
    std::optional<double> mStartTime;
    std::vector<OneShot> mOneShots;

    FIELDS(mClip, mVolume, mLoop, mPlayOnEnable);
};
