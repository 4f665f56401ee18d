/*
 * Keeps a list of the enabled hosts and moves each one on once a frame. A derived host's Advance
 * hands its Playback to Run, which adds the time, lets the Pose write the tracks and then sends
 * the events that are due. Objects shown by a pose and event handlers may stop or replace the clip
 * while Run is still at work. Each such order therefore raises a counter, and code that goes on
 * after calling out compares it before relying on the playback again.
 */
#include "platform/anim/clip_host.h"

#include <cmath>

#include "platform/anim/pose.h"
#include "platform/core/text.h"
#include "platform/scene/game_time.h"

REGISTER_COMPONENT(ClipHost);

namespace {

/// Frame times are floats, so a sum of them may fall just short of a round length.
constexpr double kSlack = 1e-6;

std::vector<Ref<ClipHost>> gHosts;

// Searches from the back, so the later of two clips with one name wins. An empty name first
// becomes the name of the first clip, so a later clip of that same name is still the one returned.
const Clip* Lookup(const ClipSet& set, std::string_view name) {
    if (name.empty() && !set.clips.empty()) name = set.clips.front()->name;
    const auto found =
        std::find_if(set.clips.rbegin(), set.clips.rend(), [&](const auto& clip) { return clip->name == name; });
    return found == set.clips.rend() ? nullptr : found->get();
}

}  // namespace

ClipHost::ClipHost() : mPose(std::make_unique<Pose>()) {}
ClipHost::~ClipHost() = default;

bool ClipHost::HasClip(std::string_view name) const {
    return Lookup(mClips, name) != nullptr;
}

float ClipHost::Length(std::string_view name) const {
    const Clip* clip = FindClip(name);
    return clip ? clip->length : 0;
}

const Clip* ClipHost::FindClip(std::string_view name) const {
    const Clip* clip = Lookup(mClips, name);
    if (!clip && !name.empty()) EngineLog::WarningOnce(Format("Missing clip: {0} on {1}", name, Object()->Path()));
    return clip;
}

std::vector<std::string> ClipHost::Problems() const {
    std::vector<std::string> problems;
    for (const auto& clip : mClips.clips) {
        const auto report = [&](std::string_view what, std::string_view path) {
            problems.push_back(
                Format("{0}: clip {1} finds no {2} at \"{3}\"", Object()->Path(), clip->name, what, path));
        };
        for (const Track& track : clip->tracks) {
            if (Property(Pose::Target(Object(), track.path), track.kind, track.field)) continue;
            report(track.field.empty() ? "target" : track.field, track.path);
        }
        for (const ClipEvent& event : clip->events) {
            const auto target = Pose::Target(Object(), event.path);
            const auto handles = [&](const auto& component) { return HasHandler(*component, event.handler); };
            if (!target || std::ranges::none_of(target->OwnedComponents(), handles)) report(event.handler, event.path);
        }
        if (!clip->next.empty() && !HasClip(clip->next)) report(clip->next, "next");
    }
    return problems;
}

void ClipHost::OnEnable() {
    // The flag stays set while the host is in the list, so going off and on again within a frame
    // does not list it twice.
    if (!std::exchange(mListed, true)) gHosts.emplace_back(this);
}

void ClipHost::OnDisable() {
    Overrule();
    mBlendSeconds = 0;
}

void ClipHost::UpdateAll() {
    // By index, because a handler may enable another host and so grow the list during the walk.
    for (size_t i = 0; i < gHosts.size(); ++i) {
        ClipHost* host = gHosts[i].Get();
        if (!host || !host->IsActiveAndEnabled()) continue;
        try {
            host->Advance(std::max(host->mSpeed, 0.f) * (host->mRealTime ? Time::RealDelta() : Time::Delta()));
        } catch (...) {
            EngineLog::CurrentException(host->Object()->Path());
        }
    }
    std::erase_if(gHosts,
                  [](const Ref<ClipHost>& host) { return !host || !(host->mListed = host->IsActiveAndEnabled()); });
}

void ClipHost::BeginBlend(float seconds, bool restore) {
    Overrule();
    mPose->Freeze(restore);
    mBlendSeconds = seconds;
    mBlendElapsed = 0;
}

void ClipHost::RestorePose() {
    mPose->Restore();
}

bool ClipHost::Playback::IsPastEnd() const {
    return time + kSlack >= clip->length;
}

void ClipHost::Run(Playback& playback, float seconds) {
    const Clip& clip = *playback.clip;
    const bool wasBlending = IsBlending();
    mBlendElapsed += seconds;
    playback.time += seconds;
    float moment = playback.IsPastEnd() ? clip.length : static_cast<float>(playback.time);
    // A looping clip wraps around: time 5 in a clip of length 2 shows moment 1.
    if (clip.loop && clip.length > 0) moment = static_cast<float>(std::fmod(playback.time, clip.length));

    const int orders = Orders();
    // The moment is stored before Apply, because a clip started from within Apply resets the
    // playback and its empty posedAt must survive. The frame that ends a blend writes even when
    // the moment stands still, or the weight would never reach 1.
    if (std::exchange(playback.posedAt, moment) != moment || wasBlending) {
        mPose->Apply(Object(), clip, moment, IsBlending() ? mBlendElapsed / mBlendSeconds : 1);
    }
    if (!WasOverruled(orders)) FireEvents(playback);
}

void ClipHost::FireEvents(Playback& playback) {
    const Clip& clip = *playback.clip;
    const int orders = Orders();
    while (!clip.events.empty() && !WasOverruled(orders)) {
        const size_t pass = playback.fired / clip.events.size();
        const ClipEvent& event = clip.events[playback.fired % clip.events.size()];
        if (pass > 0 && !(clip.loop && clip.length > 0)) return;
        // With two events, fired = 3 means pass 1, event 1. In a loop of length 2, if that event
        // is at 0.5, it falls due at 2 * 1 + 0.5 = 2.5.
        if (static_cast<double>(clip.length) * pass + event.time > playback.time + kSlack) return;
        // Counted before it is sent, so a handler that calls Evaluate does not fire the same event
        // again.
        ++playback.fired;
        if (const auto target = Pose::Target(Object(), event.path)) target->Send(event.handler, event.args);
    }
}
