#include "platform/anim/animator.h"

/// Tells the animator's object that a state with this behaviour has begun.
class uAnimationStateEnter : public StateBehaviour {
public:
    void OnStateEnter(Animator& aAnimator) override { aAnimator.Object()->Send("AniStateEnter"); }
};

REGISTER_STATE_BEHAVIOUR(uAnimationStateEnter);
