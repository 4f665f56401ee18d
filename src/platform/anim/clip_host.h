// What the clip player and the state animator share: their clips, and the posing of the objects below them.
#pragma once

#include "platform/scene/component.h"

struct BindContext;
struct Clip;
struct XmlNode;
class Pose;

/// Filled from shared files (`clips="anim/card"`) and from a nested `<clips>`. Of two with one name, the later holds.
struct ClipSet {
    std::vector<std::shared_ptr<const Clip>> clips;
};
void ReadFieldText(std::string_view text, ClipSet& value, const BindContext& context);
void ReadFieldNode(const XmlNode& node, ClipSet& value, const BindContext& context);

class ClipHost : public Component {
public:
    ClipHost();
    ~ClipHost() override;

    bool HasClip(std::string_view name) const;
    /// In seconds at speed 1; 0 for a clip that is not there.
    float Length(std::string_view name) const;
    float Speed() const { return mSpeed; }
    /// 0 pauses.
    void SetSpeed(float speed) { mSpeed = speed; }
    /// Poses the objects and fires what is due now, without waiting for the frame.
    void Evaluate() { Advance(0); }
    /// Tracks, events and follow-up states that lead nowhere, for the content check.
    std::vector<std::string> Problems() const;

    /// For the frame loop: after the updates and routines, before the late updates.
    static void UpdateAll();

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// A clip under way.
    struct Playback {
        const Clip* clip = nullptr;
        double time = 0;
        /// The events fired so far, over all passes.
        size_t fired = 0;
        /// Nothing is written twice for one moment, so code may move what a finished clip has left.
        std::optional<float> posedAt = {};

        bool IsPastEnd() const;
    };

    virtual void Advance(float seconds) = 0;
    /// Logs, once, a name that is not there. No name gives the first clip.
    const Clip* FindClip(std::string_view name) const;
    /// Leads from the present pose into the next clip. With `restore`, what that clip does not drive returns to rest.
    void BeginBlend(float seconds, bool restore);
    bool IsBlending() const { return mBlendElapsed < mBlendSeconds; }
    /// Moves it on, poses the objects and fires the events. Any of these may start another clip.
    void Run(Playback& playback, float seconds);
    /// Whether the host has been told to do something else since `Orders` gave that number.
    bool WasOverruled(int orders) const { return orders != mOrders; }
    int Orders() const { return mOrders; }
    void Overrule() { ++mOrders; }
    void RestorePose();

private:
    void FireEvents(Playback& playback);

    ClipSet mClips;
    float mSpeed = 1;
    bool mRealTime = false;

    std::unique_ptr<Pose> mPose;
    float mBlendSeconds = 0, mBlendElapsed = 0;
    int mOrders = 0;
    bool mListed = false;

    FIELDS(mClips, mSpeed, mRealTime);
};
