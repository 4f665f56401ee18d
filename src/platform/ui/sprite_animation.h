#pragma once

#include "platform/scene/component.h"

/// Steps the sprite on its object through a list of images.
class SpriteAnimation : public Component {
public:
    /// Goes on from the current frame; from the first when it had ended.
    void Play();
    void Pause() { playing = false; }
    /// Shows the first frame and plays.
    void ResetToBeginning();
    bool IsPlaying() const { return playing; }

    std::vector<std::string> frames;
    float framesPerSecond = 12;
    bool loop = true;
    bool playing = true;

    FIELDS(frames, framesPerSecond, loop, playing);

    void OnUpdate() override;

private:
    void Show(size_t frame);

    size_t mFrame = 0;
    float mElapsed = 0;
};
