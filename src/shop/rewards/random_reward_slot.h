// The face of one result of a box: a card with its copies, or an amount of GP, gems or legend points.
#pragma once

#include "platform/scene/component.h"

class Label;
class Sprite;
class uAlignLabel;
class uCardInfo;
class uCardSlot;
struct ProductContent;

class uRandomRewardSlot : public Component {
public:
    NESTED_ENUM(E_UI_CARD_GRADE, e_NORMAL, e_RARE, e_HERO, e_LEGEND, e_NONE = 99);

    /// Leaves it hidden.
    void Init();
    void SetGP(int aAmount) { SetCurrency(_SpriteGP, _LabelGPAmount, aAmount); }
    void SetGEM(int aAmount) { SetCurrency(_SpriteGem, _LabelGemAmount, aAmount); }
    void SetLP(int aAmount) { SetCurrency(_SpriteLP, _LabelLPAmount, aAmount); }
    void SetCard(const uCardInfo& aCard, int aAdded, int aTotal, bool bNew, bool bUpgrade);

    // Each leaves the face as it was for a result that it cannot show.

    /// Tells whether the result is a currency.
    bool ShowCurrency(const ProductContent& aResult);
    /// Gives the player's record of the card.
    std::shared_ptr<uCardInfo> ShowCard(const ProductContent& aResult);

private:
    void SetCurrency(const Ref<Sprite>& aSprite, const Ref<Label>& aLabel, int aAmount);
    /// None stands for the card view.
    void ShowOnly(const Ref<Sprite>& aCurrency);

    Ref<Sprite> _SpriteGem, _SpriteGP, _SpriteLP;
    Ref<SceneObject> _ObjCard, _TransCardPos;
    OptionalRef<SceneObject> _ObjEffect;
    Ref<Label> _LabelLPAmount, _LabelGemAmount, _LabelGPAmount;
    Ref<uCardSlot> _mRewardSlot;
    Ref<SceneObject> _ObjNewCard, _ObjUpgrade;
    /// By `E_UI_CARD_GRADE`.
    std::vector<Ref<uAlignLabel>> _mCardAmountArray;

    FIELDS(_SpriteGem, _SpriteGP, _SpriteLP, _ObjCard, _TransCardPos, _ObjEffect, _LabelLPAmount, _LabelGemAmount,
           _LabelGPAmount, _ObjNewCard, _ObjUpgrade, _mCardAmountArray);
};
