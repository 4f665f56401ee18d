/*
 * Keeps an on or off value and shows the object that belongs to it. Turning on a grouped toggle
 * turns the others off through the same `SetValue`; that goes no deeper, because switching off
 * skips the group.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/registry.h"
#include "platform/ui/collider.h"

REGISTER_COMPONENT(Toggle);

void Toggle::OnCreate() {
    Object()->GetOrAddComponent<Collider>();
    Show();
}

void Toggle::SetValue(bool on) {
    if (on == mValue) return;
    mValue = on;
    Show();
    if (const auto parent = Object()->Parent(); on && group > 0 && parent) {
        for (const auto& other : parent->GetComponentsInChildren<Toggle>(Search::WithInactive)) {
            if (other.Get() != this && other->group == group) other->SetValue(false);
        }
    }
    onChange({on});
}

void Toggle::OnClick() {
    // A click on a radio button that is on leaves it on.
    if (IsEnabled()) SetValue(group > 0 || !mValue);
}

void Toggle::Show() {
    if (onObject) onObject->SetActive(mValue);
    if (offObject) offObject->SetActive(!mValue);
}
