#include "platform/anim/video_player.h"

#include "platform/anim/property.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_time.h"

REGISTER_COMPONENT(VideoPlayer);

float VideoPlayer::Length() const {
    return mFramesPerSecond > 0 ? mFrames.size() / mFramesPerSecond : 0;
}

void VideoPlayer::Play() {
    mTime = 0;
    mPlaying = Length() > 0 && IsActiveAndEnabled();
    if (!mPlaying) return;
    ShowFrame();
    if (const auto soundtrack = GetComponent<AudioSource>()) soundtrack->Play();
}

void VideoPlayer::OnUpdate() {
    if (!mPlaying) return;
    mTime += Time::RealDelta();
    mPlaying = mTime < Length();
    ShowFrame();
}

void VideoPlayer::ShowFrame() {
    const size_t frame = std::min<size_t>(FloorToInt(mTime * mFramesPerSecond), mFrames.size() - 1);
    Property(Object(), PropertyKind::Field, "image").SetText(mFrames[frame]);
}
