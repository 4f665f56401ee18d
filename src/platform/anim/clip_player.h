// Plays one clip at a time by name. What a clip has moved stays where it was when the clip ends or is stopped.
#pragma once

#include <map>

#include "platform/anim/clip_host.h"

class ClipPlayer : public ClipHost {
public:
    /// From the start, unless it is already playing. No name is the default clip. False when there is no such clip.
    bool Play(std::string_view name = {}) { return CrossFade(name, 0); }
    bool CrossFade(std::string_view name, float seconds);
    void Stop();
    bool IsPlaying() const { return mPlayback.clip != nullptr; }
    bool IsPlaying(std::string_view name) const;
    /// The speed of one clip, on top of the player's. It is kept for later plays.
    void SetClipSpeed(std::string_view name, float speed);
    /// Switching it off also stops a clip that began only because of it.
    void SetAutoPlay(bool autoPlay);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float seconds) override;

    /// The first clip when empty.
    std::string mDefault;
    bool mAutoPlay = false;

    Playback mPlayback;
    bool mAutoPlaying = false;
    std::map<const Clip*, float> mClipSpeeds;

    FIELDS(mDefault, mAutoPlay);
};
