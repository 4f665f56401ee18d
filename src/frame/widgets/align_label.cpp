/*
 * Passes text and colour to a label and lays out its table after a text change; without a label,
 * reads give an empty text and white.
 */
#include "frame/widgets/align_label.h"

#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/table.h"

REGISTER_COMPONENT(uAlignLabel);

std::string uAlignLabel::Text() const {
    return _LabelText ? _LabelText->Text() : "";
}

void uAlignLabel::SetText(std::string_view astrText) {
    if (_LabelText) _LabelText->SetText(astrText);
    // The table must measure the new text, so this follows the change.
    Reposition();
}

Color uAlignLabel::TextColor() const {
    return _LabelText ? _LabelText->GetColor() : kWhite;
}

void uAlignLabel::SetTextColor(Color aColor) {
    if (_LabelText) _LabelText->SetColor(aColor);
}

void uAlignLabel::Reposition() {
    if (!_TableAlign) return;
    _TableAlign->Reposition();
    _TableAlign->RepositionLater();
}
