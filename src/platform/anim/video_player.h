// Plays a sequence of images once on the picture widget of its object, and leaves the last one standing.
#pragma once

#include "platform/scene/component.h"

class VideoPlayer : public Component {
public:
    /// From the first frame. Without frames, or while switched off, it does not start.
    void Play();
    void Stop() { mPlaying = false; }
    bool IsPlaying() const { return mPlaying; }
    float Length() const;

    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    void ShowFrame();

    /// Image names.
    std::vector<std::string> mFrames;
    float mFramesPerSecond = 12;

    float mTime = 0;
    bool mPlaying = false;

    FIELDS(mFrames, mFramesPerSecond);
};
