// Plays a film once and leaves its end standing: images on its object's picture, or a clip of its `ClipPlayer`.
#pragma once

#include "platform/scene/component.h"

class VideoPlayer : public Component {
public:
    /// From the first frame. Without frames or a clip, or while switched off, it does not start.
    void Play();
    void Stop();
    bool IsPlaying() const { return mPlaying; }
    /// Of the frames.
    float Length() const;

    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    bool PlayClip();
    void ShowFrame();

    /// Image names.
    std::vector<std::string> mFrames;
    float mFramesPerSecond = 12;
    /// Played in place of frames.
    std::string mClip;

    float mTime = 0;
    bool mPlaying = false;

    FIELDS(mFrames, mFramesPerSecond, mClip);
};
