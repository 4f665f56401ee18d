// One entry of a reward string, as a picture with a name and an amount.
#pragma once

#include "platform/scene/component.h"

struct RewardStrData;

class PackageRewardSlotManager {
public:
    virtual void OnPressPackageRewardSlot(bool bPress, const Ref<SceneObject>& aSlot, int tid) = 0;

protected:
    ~PackageRewardSlotManager() = default;
};

// TODO(#16): draw the reward, and fill the cells and the card of prPopup_SFG's product page.
class uPackageRewardSlot : public Component {
public:
    void SetManager(Ref<PackageRewardSlotManager>) {}
    void SetRewardSlot(const RewardStrData&) { SetActive(true); }
};
