// The properties that one host's clips drive, each with the value it had before any clip touched it.
#pragma once

#include <deque>
#include <map>

#include "platform/anim/clip.h"

class Pose {
public:
    static Ref<SceneObject> Target(const Ref<SceneObject>& root, std::string_view path);

    /// Takes the present values as the start of a blend. With `restore`, those that are not driven again go to rest.
    void Freeze(bool restore);
    /// Writes the clip's moment, `weight` of the way from the frozen values.
    void Apply(const Ref<SceneObject>& root, const Clip& clip, float time, float weight);
    void Restore();

private:
    struct Channel {
        const Track* track = nullptr;
        Property property;
        Vector4 rest{0}, frozen{0};
        std::string restText;
        bool driven = false, returning = false;

        void Write(Vector4 value, float weight) const;
        void Return(float weight);
    };

    const std::vector<Channel*>& ChannelsOf(const Ref<SceneObject>& root, const Clip& clip);
    Channel& ChannelOf(const Ref<SceneObject>& root, const Track& track);

    std::deque<Channel> mChannels;
    std::map<const Clip*, std::vector<Channel*>> mChannelsByClip;
};
