/*
 * Holds independent components that each work on their own object or its children. The ticker
 * gives every child an endless tween sequence on enable and kills them on disable. The parallax
 * sums the gyroscope's rates and shifts its layers from their starting places each frame.
 */
#include "frame/widgets/motion_widgets.h"

#include "platform/anim/animator.h"
#include "platform/scene/registry.h"
#include "platform/ui/input.h"
#include "platform/ui/slider.h"

REGISTER_COMPONENT(uFlowObject);
REGISTER_COMPONENT(uSimpleParallaxScroll);
REGISTER_COMPONENT(uSliderUIUpdator);
REGISTER_COMPONENT(uTempCardBack);
REGISTER_COMPONENT(uKX_COMMON);

namespace {

constexpr float kFlowDelay = 0.5f;

/// Hides an animator's object when it leaves the state.
class uAnimationStateInActive : public StateBehaviour {
    void OnStateExit(Animator& aAnimator) override { aAnimator.SetActive(false); }
};
REGISTER_STATE_BEHAVIOUR(uAnimationStateInActive);

float Offset(bool active, float rotation, const uSimpleParallaxScroll::Node& node) {
    // Limits the offset both ways: a rotation of 20 with weight 2 and maximum 30 gives 40, cut to
    // 30, and a rotation of -20 gives -30.
    return active ? std::min(std::max(rotation * node._Weight, -node._MaxValue), node._MaxValue) : 0;
}

}  // namespace

void uFlowObject::OnEnable() {
    // The old tweens must be killed before `LayOut` clears the list, which holds the only handles
    // to them.
    Stop();
    LayOut();
    Play();
}

void uFlowObject::LayOut() {
    _mMoveOjbectList.clear();
    for (const auto& child : Object()->Children()) {
        Vector3 position = child->LocalPosition();
        // The slot is the number of children placed so far, so with a width of 500 they stand at
        // 0, 500, 1000. Their y and z stay.
        position.x = _mWidth * static_cast<float>(_mMoveOjbectList.size());
        child->SetLocalPosition(position);
        _mMoveOjbectList.push_back({child, {}});
    }
}

void uFlowObject::Play() {
    Stop();
    const int count = static_cast<int>(_mMoveOjbectList.size());
    const Vector3 lastSlot(_mWidth * (count - 1), 0, 0);
    for (int first = 0; first < count; ++first) {
        const Ref<SceneObject> child = _mMoveOjbectList[first]._mTrans;
        const Tween sequence = Tween::Sequence(*child);
        // Each child makes as many moves as there are children and ends in the slot it began in,
        // so the loop has no visible seam. With three children, the second goes from slot 1 to 0,
        // then to -1, jumps to 2 and moves on to 1.
        for (int step = 0, slot = first - 1; step < count; ++step, --slot) {
            const Tween move = Tween::MoveLocalX(child, _mWidth * slot, _mDuration).Eased(_mEaseType);
            if (slot < 0) {
                move.OnComplete({child, [child, lastSlot] { child->SetLocalPosition(lastSlot); }});
                // Stands for the slot jumped to. The loop's own decrement then makes the next move
                // lead to the slot left of it.
                slot = count - 1;
            }
            sequence.Append(move);
        }
        _mMoveOjbectList[first]._mTween = sequence.After(kFlowDelay).Loops(Tween::kForever);
    }
}

void uFlowObject::Stop() {
    // Leaves an empty tween in the entry, so a handle is killed once. Entries fresh from `LayOut`
    // are empty too.
    for (TweenObject& each : _mMoveOjbectList) std::exchange(each._mTween, {}).Kill();
}

void uSimpleParallaxScroll::OnStart() {
    for (Node& node : Nodes) node._mOrigin = node._Trans->LocalPosition();
}

void uSimpleParallaxScroll::OnUpdate() {
    initialOrientationX += Input::GyroRotationRate().x;
    initialOrientationY += Input::GyroRotationRate().y;
    for (Node& node : Nodes) {
        // The axes cross: turning about y shifts a layer along x, and turning about x shifts it
        // along y.
        node._mOffset = {Offset(node._ActiveAxisX, initialOrientationY, node),
                         Offset(node._ActiveAxisY, initialOrientationX, node), 0};
        // Always counted from the position saved at the start, so offsets do not pile up from
        // frame to frame.
        node._Trans->SetLocalPosition(node._mOrigin + node._mOffset);
    }
}

void uSliderUIUpdator::OnCreate() {
    slider = GetComponent<Slider>();
}

void uSliderUIUpdator::OnUpdate() {
    if (slider) slider->OnFieldsChanged();
}
