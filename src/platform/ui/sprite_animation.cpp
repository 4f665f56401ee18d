/*
 * Counts frames in real time and hands the name of the current one to the sprite.
 */
#include "platform/ui/sprite_animation.h"

#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(SpriteAnimation);

void SpriteAnimation::Play() {
    // A list without looping that stands on its last frame has nothing left to play, so it starts
    // over.
    if (!playing && !loop && mFrame + 1 >= frames.size()) return ResetToBeginning();
    playing = true;
}

void SpriteAnimation::ResetToBeginning() {
    playing = true;
    mElapsed = 0;
    Show(0);
}

void SpriteAnimation::OnUpdate() {
    if (!playing || frames.empty() || framesPerSecond <= 0) return;
    mElapsed += Time::RealDelta() * framesPerSecond;
    const float passed = std::floor(mElapsed);
    // The fraction is carried over: 1.5 frames passed show one step now and leave 0.5.
    mElapsed -= passed;
    const size_t next = mFrame + static_cast<size_t>(passed);
    playing = loop || next < frames.size();
    Show(playing ? next % frames.size() : frames.size() - 1);
}

void SpriteAnimation::Show(size_t frame) {
    mFrame = frame;
    if (const auto sprite = GetComponent<Sprite>(); sprite && frame < frames.size())
        sprite->SetSpriteName(frames[frame]);
}
