// A reward box as a picture, with the amount when it holds GP or gems first.
#pragma once

#include "platform/scene/component.h"

class Label;
class Sprite;
struct uBoxRewardTemplate;

/// "prefabUI/SlotUI/prBoxRewardIcon" is one, 160 square.
class uBoxRewardIcon : public Component {
public:
    /// Plain goods need no tooltip.
    void Init(const uBoxRewardTemplate& aBox, bool bGoods);
    bool IsShowTooltipBtn() const { return _mObjTooltip->IsActiveInHierarchy(); }

private:
    Ref<Sprite> _mSpriteImg;
    Ref<Label> _mLabelAmount;
    Ref<Sprite> _mSpriteAmountBG;
    Ref<SceneObject> _mObjTooltip;

    FIELDS(_mSpriteImg, _mLabelAmount, _mSpriteAmountBG, _mObjTooltip);
};
