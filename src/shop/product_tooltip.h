// The two tooltips that tell what is inside a product or a box.
#pragma once

#include "shop/package_reward_slot.h"

class Grid;
class uIconLabel;
struct RewardList;
struct uBoxRewardTemplate;

/// Fills a line for each reward, adding copies of the template to `aLines` as needed, and fits the backing to them.
void ListRewards(const RewardList& aRow, const SceneObject& aLineTemplate, Grid& aGrid, Sprite& aBack,
                 std::vector<Ref<uIconLabel>>& aLines);

/// A line for each reward. "prefabUI/SlotUI/prProductTooltip" is one; it grows up and to the right.
class uProductTooltip : public Component {
public:
    /// Of a Mart row or a box row.
    void SetProductData(const RewardList& aRow);
    void Clear();

private:
    Ref<SceneObject> _prIconLabel;
    Ref<Grid> _GridList;
    Ref<Sprite> _SpriteListBG;
    /// For a screen's template to choose from.
    Ref<SceneObject> _mLeftArrow, _mRightArrow;
    std::vector<Ref<uIconLabel>> _mIconLabels;

    FIELDS(_prIconLabel, _GridList, _SpriteListBG, _mLeftArrow, _mRightArrow);
};

/// A cell for each reward. "prefabUI/SlotUI/prProductTooltip_Big" is one; it grows to the right.
class uProductTooltip_Big : public Component, public PackageRewardSlotManager {
public:
    /// It is as wide as `aMinCount` cells at least.
    void SetProductData(const uBoxRewardTemplate& aBox, int aMinCount);
    void OnPressPackageRewardSlot(bool bPress, const Ref<SceneObject>& aSlot, int tid) override;

private:
    Ref<SceneObject> _mObjDetailCard;
    Ref<uCard> _mDetailCard;
    Ref<Sprite> _mSpriteBG;
    std::vector<Ref<uPackageRewardSlot>> _mSlots;

    FIELDS(_mObjDetailCard, _mDetailCard, _mSpriteBG, _mSlots);
};
