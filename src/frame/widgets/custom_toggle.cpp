/*
 * Stores the state and shows the one object that matches it.
 */
#include "frame/widgets/custom_toggle.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(UICustomToggle);

void UICustomToggle::Check(bool abOn) {
    _mbCheck = abOn;
    _ObjOn->SetActive(abOn);
    _ObjOff->SetActive(!abOn);
}
