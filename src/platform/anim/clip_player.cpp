/*
 * Holds a single Playback for the base class to run, and adds the choice of clip, a speed for each
 * clip and the decision when a clip has ended.
 */
#include "platform/anim/clip_player.h"

#include "platform/anim/clip.h"

REGISTER_COMPONENT(ClipPlayer);

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
    const Clip* clip = FindClip(name.empty() ? mDefault : name);
    if (!clip) return false;
    // Cleared even when the clip is already under way, so SetAutoPlay(false) no longer stops a
    // clip that code has asked for.
    mAutoPlaying = false;
    if (clip == mPlayback.clip) return true;
    BeginBlend(seconds, false);
    mPlayback = {clip};
    return true;
}

void ClipPlayer::Stop() {
    Overrule();
    mPlayback = {};
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return mPlayback.clip && mPlayback.clip->name == name;
}

void ClipPlayer::SetClipSpeed(std::string_view name, float speed) {
    if (const Clip* clip = FindClip(name.empty() ? mDefault : name)) mClipSpeeds[clip] = std::max(speed, 0.f);
}

void ClipPlayer::SetAutoPlay(bool autoPlay) {
    mAutoPlay = autoPlay;
    if (!autoPlay && mAutoPlaying) Stop();
}

void ClipPlayer::OnEnable() {
    ClipHost::OnEnable();
    if (mAutoPlay && !IsPlaying()) mAutoPlaying = Play();
}

void ClipPlayer::OnDisable() {
    ClipHost::OnDisable();
    Stop();
}

void ClipPlayer::Advance(float seconds) {
    if (!mPlayback.clip) return;
    const auto speed = mClipSpeeds.find(mPlayback.clip);
    const int orders = Orders();
    Run(mPlayback, speed == mClipSpeeds.end() ? seconds : seconds * speed->second);
    // The order check comes first because a handler may have emptied the playback. A clip of 0.2
    // seconds under a fade of 0.5 is kept until the fade is done, or the pose would stay partway.
    if (!WasOverruled(orders) && !mPlayback.clip->loop && mPlayback.IsPastEnd() && !IsBlending()) Stop();
}
