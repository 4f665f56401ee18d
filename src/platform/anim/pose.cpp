/*
 * Turns a moment of a clip into writes to scene objects. When a clip is first applied, its tracks
 * are matched to channels; tracks with the same kind, path and field share one, even across clips,
 * so the rest value dates from before the first of them. Freeze comes before the Apply calls of a
 * blend, since weights below 1 start from the frozen values.
 */
#include "platform/anim/pose.h"

#include "platform/core/text.h"

Ref<SceneObject> Pose::Target(const Ref<SceneObject>& root, std::string_view path) {
    if (path.empty() || path == ".") return root;
    const Ref<SceneObject> found = root->Find(path);
    return found ? found : root->FindBelow(path);
}

void Pose::Freeze(bool restore) {
    for (Channel& channel : mChannels) {
        channel.frozen = channel.property.Get();
        channel.returning = restore && channel.driven;
    }
}

void Pose::Apply(const Ref<SceneObject>& root, const Clip& clip, float time, float weight) {
    const auto& channels = ChannelsOf(root, clip);
    for (size_t i = 0; i < channels.size(); ++i) {
        const Track& track = clip.tracks[i];
        Channel& channel = *channels[i];
        channel.driven = true;
        channel.returning = false;
        if (channel.property.IsText()) {
            channel.property.SetText(track.KeyAt(time).text);
            continue;
        }
        Vector4 value = track.ValueAt(time);
        // A rest scale of 2 with a track value of 1.5 gives 3; a rest position of 10 with a value
        // of 5 gives 15.
        if (track.relative) value = track.kind == PropertyKind::Scale ? channel.rest * value : channel.rest + value;
        channel.Write(value, weight);
    }
    // By index: showing an object runs its hooks, and they may start a clip that adds channels.
    for (size_t i = 0; i < mChannels.size(); ++i) {
        if (mChannels[i].returning) mChannels[i].Return(weight);
    }
}

void Pose::Restore() {
    for (size_t i = 0; i < mChannels.size(); ++i) {
        if (mChannels[i].driven) mChannels[i].Return(1);
    }
}

void Pose::Channel::Write(Vector4 value, float weight) const {
    // The active flag has no halfway, so it takes its new value at the very start of a blend.
    if (weight >= 1 || track->kind == PropertyKind::Active) return property.Set(value);
    if (track->kind != PropertyKind::Rotation) return property.Set(Blend(frozen, value, weight));
    property.Set(Pack(ToEuler(Slerp(FromEuler(frozen), FromEuler(value), weight))));
}

void Pose::Channel::Return(float weight) {
    // Cleared before the write, because showing an object may start a clip that marks this channel
    // as driven again.
    if (weight >= 1) driven = returning = false;
    if (property.IsText()) return property.SetText(restText);
    Write(rest, weight);
}

const std::vector<Pose::Channel*>& Pose::ChannelsOf(const Ref<SceneObject>& root, const Clip& clip) {
    const auto [entry, isNew] = mChannelsByClip.try_emplace(&clip);
    if (isNew) {
        for (const Track& track : clip.tracks) entry->second.push_back(&ChannelOf(root, track));
    }
    return entry->second;
}

Pose::Channel& Pose::ChannelOf(const Ref<SceneObject>& root, const Track& track) {
    for (Channel& channel : mChannels) {
        const Track& known = *channel.track;
        if (known.kind == track.kind && known.path == track.path && known.field == track.field) return channel;
    }
    const Property property(Target(root, track.path), track.kind, track.field);
    // The channel is added all the same, which keeps channels and tracks at matching indices;
    // writes to it do nothing.
    if (!property)
        EngineLog::WarningOnce(Format("{0}: nothing to animate at \"{1}\" {2}", root->Path(), track.path, track.field));
    // A deque leaves its elements in place as it grows at the end, which the pointers in
    // mChannelsByClip rely on.
    return mChannels.emplace_back(Channel{&track, property, property.Get(), property.Get(), property.GetText()});
}
