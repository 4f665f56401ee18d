/*
 * Fills its two lists when they are empty, then sets or resets the grey on what they hold.
 */
#include "frame/widgets/gray_scale.h"

#include "frame/custom_color.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(UIGrayScale);

void UIGrayScale::SetGrayEffect(bool abGray) {
    if (sp.empty()) sp = Object()->GetComponentsInChildren<Sprite>(Search::WithInactive);
    if (lb.empty()) lb = Object()->GetComponentsInChildren<Label>(Search::WithInactive);
    for (const auto& sprite : sp) {
        // An entry may be gone since the search, hence the check. Without grey the values are 0
        // and 1.
        if (sprite) sprite->SetGrey(abGray ? GrayScale : 0, abGray ? Bright : 1);
    }
    for (const auto& label : lb) {
        if (label) label->SetColor(abGray ? CustomColor::Gray : CustomColor::White);
    }
}
