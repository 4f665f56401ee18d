// Drives the number widgets, alone and on two cards.
#pragma once

#include "platform/scene/component.h"

class uCard;
class uDynamicImgFraction;
class uDynamicImgNum;

class uScTestDynamicImgNum : public Component {
public:
    void BT_set777();
    /// It overflows into negative numbers, on purpose.
    void BT_Inc();
    // Halves the value without its sign, so both 777 and -777 give 388.
    void BT_Dec();
    // Turns the sign of each widget's own value.
    void BT_reverse();
    void BT_HideCard() { ShowCards(false); }
    void BT_QMark();
    void BT_Fraction();

private:
    // Takes the sign off the value of _imgNum.
    int Magnitude() const;
    void SetValue(int aiValue, bool abAni);
    void ShowCards(bool abShow);
    void UpdateCards();

    // These may be left empty, unlike the widgets below, which are used unchecked.
    OptionalRef<uCard> _card1, _card2;
    // The buttons change both together, but calculate from _imgNum.
    Ref<uDynamicImgNum> _imgNum, _imgNum_left;
    Ref<uDynamicImgFraction> _imgnum_fraction, _imgnum_range;

    FIELDS(_card1, _card2, _imgNum, _imgNum_left, _imgnum_fraction, _imgnum_range);
    HANDLERS(BT_set777, BT_Inc, BT_Dec, BT_reverse, BT_HideCard, BT_QMark, BT_Fraction);
};
