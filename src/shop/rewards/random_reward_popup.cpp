#include "shop/rewards/random_reward_popup.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uRandomRewardPopup);
