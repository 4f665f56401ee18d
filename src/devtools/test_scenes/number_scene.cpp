/*
 * Each button derives a new value from the one that _imgNum shows, sets it on both number widgets
 * and then passes its last two digits on to the cards. The question mark and fraction buttons
 * leave the value alone.
 */
#include "devtools/test_scenes/number_scene.h"

#include "battleview/cards/card.h"
#include "frame/widgets/dynamic_img_fraction.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uScTestDynamicImgNum);

namespace {

// The remainder keeps the sign: 3892 gives 92 and -777 gives -77.
int LastTwoDigits(const uDynamicImgNum& number) {
    return number.mValue % 100;
}

}  // namespace

void uScTestDynamicImgNum::BT_set777() {
    ShowCards(true);
    SetValue(777, false);
}

void uScTestDynamicImgNum::BT_Inc() {
    // From 777 this goes to 3892. The added 7 gets it away from 0, where multiplying alone would
    // stay.
    SetValue(Magnitude() * 5 + 7, true);
}

void uScTestDynamicImgNum::BT_Dec() {
    SetValue(Magnitude() / 2, true);
}

void uScTestDynamicImgNum::BT_reverse() {
    for (const auto& number : {_imgNum, _imgNum_left}) number->SetDImgNumValue(-number->mValue, true);
    UpdateCards();
}

void uScTestDynamicImgNum::BT_QMark() {
    for (const auto& number : {_imgNum, _imgNum_left}) number->SetQMark(!number->mQMark);
}

void uScTestDynamicImgNum::BT_Fraction() {
    const int small = LastTwoDigits(*_imgNum);
    // At 3892 this shows 92 with 3892, and the range below gets 92 twice.
    _imgnum_fraction->SetFraction(small, _imgNum->mValue, true);
    _imgnum_range->SetFraction(small, small, true);
}

int uScTestDynamicImgNum::Magnitude() const {
    return std::max(_imgNum->mValue, -_imgNum->mValue);
}

void uScTestDynamicImgNum::SetValue(int aiValue, bool abAni) {
    for (const auto& number : {_imgNum, _imgNum_left}) number->SetDImgNumValue(aiValue, abAni);
    UpdateCards();
}

void uScTestDynamicImgNum::ShowCards(bool abShow) {
    for (const auto& card : {_card1, _card2}) {
        if (card) card->SetActive(abShow);
    }
}

void uScTestDynamicImgNum::UpdateCards() {
    for (const auto& card : {_card1, _card2}) {
        // A scene may go without either card, and a card without some of its numbers.
        if (!card) continue;
        const Ref<uDynamicImgNum> numbers[] = {card->_ImgNumManaCost, card->_ImgNumAp, card->_ImgNumHp,
                                               card->_ImgNumLV};
        for (const auto& number : numbers) {
            if (number) number->SetDImgNumValue(LastTwoDigits(*_imgNum), true);
        }
    }
}
