// An animation clip as it is authored (docs/engine.md, "Animation"). It is shared and never changes.
#pragma once

#include "platform/anim/ease.h"
#include "platform/anim/property.h"

class StateBehaviour;

struct Track {
    struct Key {
        float time = 0;
        /// Nothing for a word, which only a text field takes.
        std::optional<Vector4> value;
        std::string text;
        /// Of the way from the key before to this one.
        Ease ease = Ease::Linear;
    };

    /// The last key that is not after that time, or the first.
    const Key& KeyAt(float time) const;
    Vector4 ValueAt(float time) const;

    std::string path;
    PropertyKind kind = PropertyKind::Field;
    std::string field;
    /// The keys are added to the rest value, or multiply a scale.
    bool relative = false;
    std::vector<Key> keys;
};

struct ClipEvent {
    float time = 0;
    std::string path;
    std::string handler;
    HandlerArgs args;
};

struct Clip {
    /// Throws `XmlError`.
    static Clip Parse(const XmlNode& node, const BindContext& context);

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// By time.
    std::vector<ClipEvent> events;

    // As a state of an animator
    std::string next;
    float blendSeconds = 0;
    bool hold = false;
    std::vector<StateBehaviour*> behaviours;
};
