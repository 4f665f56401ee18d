// Small components that move or hide things by themselves.
#pragma once

#include "platform/anim/tween.h"
#include "platform/scene/component.h"

class Slider;

/// Runs its children past in an endless right-to-left ticker.
class uFlowObject : public Component {
public:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    struct TweenObject {
        Ref<SceneObject> _mTrans;
        Tween _mTween;
    };

    void LayOut();
    void Play();
    void Stop();

    float _mWidth = 500;
    /// Seconds for one slot.
    float _mDuration = 1.5f;
    Ease _mEaseType = Ease::Linear;
    /// The ticker always runs forward, which is to the left.
    bool _mbToRight = false;
    FIELDS(_mWidth, _mDuration, _mEaseType, _mbToRight);

    std::vector<TweenObject> _mMoveOjbectList;
};

/// Shifts layers as the device turns.
class uSimpleParallaxScroll : public Component {
public:
    struct Node {
        Ref<SceneObject> _Trans;
        float _Weight = 0;
        /// The largest offset either way.
        float _MaxValue = 0;
        bool _ActiveAxisX = false, _ActiveAxisY = false;
        FIELDS(_Trans, _Weight, _MaxValue, _ActiveAxisX, _ActiveAxisY);

        Vector3 _mOrigin = kZero, _mOffset = kZero;
    };

    void OnStart() override;
    void OnUpdate() override;

private:
    std::vector<Node> Nodes;
    float initialOrientationX = 0, initialOrientationY = 0;
    FIELDS(Nodes, initialOrientationX, initialOrientationY);
};

/// Redraws the slider on its object every frame.
class uSliderUIUpdator : public Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Slider> slider;
    float value = 0;
    FIELDS(value);
};

/// Hides a placeholder that is only there for whoever edits the scene.
class uTempCardBack : public Component {
public:
    void OnStart() override { SetActive(false); }
};

class uKX_COMMON : public Component {};

// Marks on fields, for a scene editor. They do nothing at run time.
struct ReadOnlyAttribute {};
struct MinMaxRangeAttribute {
    float minLimit = 0, maxLimit = 0;
};
