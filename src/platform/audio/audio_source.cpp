/*
 * Tells what is playing from its own record of real time, and sends its commands to the mixer
 * through one bus. The clip's state is `mStartTime`, that of the one-shots a list of end times.
 * Nothing is read back from the mixer.
 */
#include "platform/audio/audio_source.h"

#include <cmath>

#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(AudioSource);

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == mClip) return;
    StopClip();
    mClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    mVolume = Clamp01(volume);
    Mixer::SetVolume(mBus, mVolume);
}

void AudioSource::SetLoop(bool loop) {
    if (IsPlaying()) {
        // Moves the start to that of the current pass. A 2 s clip that has looped for 5 s is 1 s
        // into its pass, so with the loop off it counts as playing for 1 s more. A length of zero
        // has no remainder to take.
        if (mClip->Length() > 0) mStartTime = Time::Real() - std::fmod(Time::Real() - *mStartTime, mClip->Length());
        Mixer::SetRepeat(mBus, loop);
    } else {
        // Otherwise a clip that ran out would count as playing again once the loop is on.
        mStartTime.reset();
    }
    mLoop = loop;
}

void AudioSource::Play() {
    StopClip();
    if (!mClip || !IsActiveAndEnabled()) return;
    mStartTime = Time::Real();
    Mixer::Start(mBus, mClip->GetScore(), mLoop ? Mixer::Mode::Repeat : Mixer::Mode::Once, mVolume);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float scale) {
    if (!clip || !IsActiveAndEnabled()) return;
    // Drops the ended ones, so that the list does not grow with each shot.
    OneShots();
    mOneShots.push_back({clip, Clamp01(scale), Time::Real() + clip->Length()});
    Mixer::Start(mBus, clip->GetScore(), Mixer::Mode::OneShot, mVolume, Clamp01(scale));
}

void AudioSource::Stop() {
    mStartTime.reset();
    mOneShots.clear();
    Mixer::Stop(mBus, true);
}

void AudioSource::StopClip() {
    mStartTime.reset();
    Mixer::Stop(mBus, false);
}

bool AudioSource::IsPlaying() const {
    return mStartTime && (mLoop || Time::Real() < *mStartTime + mClip->Length());
}

const std::vector<AudioSource::OneShot>& AudioSource::OneShots() {
    std::erase_if(mOneShots, [](const OneShot& shot) { return shot.endTime <= Time::Real(); });
    return mOneShots;
}

void AudioSource::OnEnable() {
    if (mPlayOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnFieldsChanged() {
    // The field may hold a volume that has not been through the setter, so it is clamped and sent
    // to the bus here.
    SetVolume(mVolume);
}
