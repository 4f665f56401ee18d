/*
 * Shows one tab whose width follows an animated rate. ExpandButton starts a clip and marks the tab
 * as animating; the bar then calls TabSizeUpdate, which turns the rate into a width until
 * AniStateEnter has reported the end state.
 */
#include "frame/widgets/accordion_bt_ctr.h"

#include "platform/anim/animator.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uAccordionBTCtr);

namespace {

constexpr std::string_view kToExpand = "ani_AccordionBT_to_expand", kToFold = "ani_AccordionBT_to_fold";
constexpr std::string_view kFolded = "ani_AccordionBT_Fold", kDisabled = "ani_AccordionBT_disable";
constexpr size_t kBottomRight = 3;

}  // namespace

void uAccordionBTCtr::OnCreate() {
    mbAni = false;
    RecalculateWidth();
}

void uAccordionBTCtr::OnEnable() {
    // Starting at 1 shows the end of the clip, so a tab that comes back does not replay its
    // change.
    PlayState(mbExpanded ? kToExpand : kToFold, 1);
    // A selection made while the tab was hidden has not reached its width yet.
    RecalculateWidth();
}

void uAccordionBTCtr::InitTabCtrl(int aiID, OnClickTab_Delegate aCallback) {
    mID = aiID;
    onClickCallback = std::move(aCallback);
}

void uAccordionBTCtr::PlayState(std::string_view astrState, float afFrom) {
    const auto animator = GetComponent<Animator>();
    if (!animator) return;
    animator->Play(astrState, afFrom);
    // Applies the state at once, so that OnEnable can read the new rate straight afterwards.
    animator->Evaluate();
}

void uAccordionBTCtr::ExpandButton(bool abExpand, bool abImmediate) {
    // The new state is recorded even when nothing is played. A fold at a rate of 0.25 starts at
    // 0.75 of its clip.
    if (std::exchange(mbExpanded, abExpand) == abExpand && !abImmediate) return;
    // Folding sets out from the present width, so that a tab that is narrow already does not flash wide.
    PlayState(abExpand ? kToExpand : kToFold, abExpand ? 0 : 1 - Clamp01(_ani_width_rate));
    mbAni = true;
    mbEndOfAni = false;
}

void uAccordionBTCtr::TabSizeUpdate() {
    if (!mbAni) return;
    RecalculateWidth();
    // Cleared only after the width was recalculated, so the final rate is still applied.
    if (mbEndOfAni) mbAni = mbEndOfAni = false;
}

void uAccordionBTCtr::RecalculateWidth() {
    // The added part is cut to a whole number: from 80 to 200 at a rate of 0.51 it is 61, which
    // gives 141.
    const float width = _FoldWidth + TruncateToInt((_ExpandWidth - _FoldWidth) * _ani_width_rate);
    _MainButtonImg->SetWidth(width);
    if (_AutoScaleGlow) {
        _AutoScaleGlow->SetWidth(width);
        // Half the size away from the bottom-left pivot is the middle of the button image.
        _AutoScaleGlow->Object()->SetLocalPosition(_MainButtonImg->Object()->LocalPosition() +
                                                   Vector3(_MainButtonImg->Size() / 2.f, 0));
    }
    if (_EllipsisLabel) {
        const float room = width - _LabelRightMargin - std::trunc(_EllipsisLabel->Object()->LocalPosition().x);
        // A label of no width would follow its text.
        _EllipsisLabel->SetWidth(std::max(room, 1.f));
    }
}

Ref<Button> uAccordionBTCtr::MainButton() const {
    return _MainButtonImg ? _MainButtonImg->GetComponent<Button>() : nullptr;
}

void uAccordionBTCtr::EnableButton(bool abEnable) {
    if (const auto button = MainButton()) button->SetEnabled(abEnable);
    PlayState(abEnable ? kFolded : kDisabled);
}

bool uAccordionBTCtr::isEnable() const {
    const auto button = MainButton();
    // A tab without a button counts as disabled.
    return button && button->IsEnabled();
}

Vector2 uAccordionBTCtr::GetWldEndPosX() const {
    return _MainButtonImg->WorldCorners()[kBottomRight];
}

void uAccordionBTCtr::SetText(std::string_view astrText) {
    _NormalLabel->SetText(astrText);
}

std::string uAccordionBTCtr::GetText() const {
    return _NormalLabel->Text();
}
