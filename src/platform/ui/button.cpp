/*
 * Sees to it that the pointer has a collider to hit, and runs the click handlers only while
 * enabled.
 */
#include "platform/ui/button.h"

#include "platform/scene/registry.h"
#include "platform/ui/collider.h"

REGISTER_COMPONENT(Button);

void Button::OnCreate() {
    Object()->GetOrAddComponent<Collider>();
}

void Button::OnClick() {
    if (IsEnabled()) onClick();
}
