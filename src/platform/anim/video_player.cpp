/*
 * Steps through a list of images by real time, or hands the film to the `ClipPlayer` on the same
 * object when a clip is named, with one playing flag for both.
 */
#include "platform/anim/video_player.h"

#include "platform/anim/clip_player.h"
#include "platform/anim/property.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_time.h"

REGISTER_COMPONENT(VideoPlayer);

float VideoPlayer::Length() const {
    return mFramesPerSecond > 0 ? mFrames.size() / mFramesPerSecond : 0;
}

void VideoPlayer::Play() {
    Stop();
    mTime = 0;
    mPlaying = IsActiveAndEnabled() && (mClip.empty() ? Length() > 0 : PlayClip());
    if (!mPlaying) return;
    if (mClip.empty()) ShowFrame();
    if (const auto soundtrack = GetComponent<AudioSource>()) soundtrack->Play();
}

bool VideoPlayer::PlayClip() {
    const auto player = GetComponent<ClipPlayer>();
    return player && player->Play(mClip);
}

void VideoPlayer::Stop() {
    if (std::exchange(mPlaying, false) && !mClip.empty()) GetComponent<ClipPlayer>()->Stop();
}

void VideoPlayer::OnUpdate() {
    if (!mPlaying) return;
    if (!mClip.empty()) {
        mPlaying = GetComponent<ClipPlayer>()->IsPlaying();
        return;
    }
    mTime += Time::RealDelta();
    mPlaying = mTime < Length();
    ShowFrame();
}

void VideoPlayer::ShowFrame() {
    // At the end the time has reached the length, so the index is held to the last image: 24
    // images at 12 a second last 2 seconds, where 2 * 12 = 24 becomes 23.
    const size_t frame = std::min<size_t>(FloorToInt(mTime * mFramesPerSecond), mFrames.size() - 1);
    Property(Object(), PropertyKind::Field, "image").SetText(mFrames[frame]);
}
