/*
 * Places a panel's clip window around its centre, moved by the offset.
 */
#include "platform/ui/panel.h"

#include "platform/scene/registry.h"
#include "platform/ui/rect_maths.h"

REGISTER_COMPONENT(Panel);

Rect Panel::ClipRect() const {
    return RectAt(clipCenter + clipOffset - clipSize / 2.f, clipSize);
}
