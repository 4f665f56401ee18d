/*
 * Shows one of two objects by the press state and passes clicks on to `onClick` while the collider
 * is enabled. Every linked part is checked before use: without a label the text reads as empty and
 * its colour as white, and setting either changes nothing.
 */
#include "frame/widgets/object_button.h"

#include "platform/scene/registry.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/table.h"

REGISTER_COMPONENT(UIObjectButton);

void UIObjectButton::OnStart() {
    // Starts in the released state, so the two objects are not both visible whatever the scene had
    // saved.
    OnPress(false);
    if (_LabelText) _LabelText->overflow = Overflow::ResizeFreely;
    if (_TableAlign) _TableAlign->cellAlign = Side::Center;
}

void UIObjectButton::OnPress(bool abPressed) {
    if (_ObjNormal) _ObjNormal->SetActive(!abPressed);
    if (_ObjPress) _ObjPress->SetActive(abPressed);
}

void UIObjectButton::OnClick() {
    // A click that arrives while the collider is disabled or absent is dropped.
    if (isColliderEnabled()) onClick();
}

std::string UIObjectButton::Text() const {
    return _LabelText ? _LabelText->Text() : "";
}

void UIObjectButton::SetText(std::string_view astrText) {
    if (_LabelText) _LabelText->SetText(astrText);
    // The label resizes with its text, so the table has to place its cells again.
    if (_TableAlign) _TableAlign->RepositionLater();
}

Color UIObjectButton::TextColor() const {
    return _LabelText ? _LabelText->GetColor() : kWhite;
}

void UIObjectButton::SetTextColor(Color aColor) {
    if (_LabelText) _LabelText->SetColor(aColor);
}

bool UIObjectButton::isColliderEnabled() const {
    const auto collider = GetComponent<Collider>();
    return collider && collider->IsEnabled();
}

void UIObjectButton::SetIsColliderEnabled(bool abEnabled) {
    if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(abEnabled);
}
