/*
 * Keeps a value from 0 to 1, shows it as a sprite's fill and moves the thumb to the end of that
 * fill.
 */
#include "platform/ui/progress_bar.h"

#include "platform/scene/registry.h"
#include "platform/ui/rect_maths.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(ProgressBar);

float ProgressBar::Value() const {
    if (steps < 2) return Clamp01(mValue);
    const auto gaps = static_cast<float>(steps - 1);
    // Five steps make four gaps, so 0.3 becomes round(1.2) / 4 = 0.25.
    return std::round(Clamp01(mValue) * gaps) / gaps;
}

void ProgressBar::SetValue(float wanted) {
    const float before = Value();
    mValue = Clamp01(wanted);
    Show();
    // Snapped values are compared, so a move within one step runs no handler.
    if (Value() != before) onChange({Value()});
}

void ProgressBar::Show() {
    if (!foreground) return;
    if (foreground->fill == Fill::None) foreground->fill = Fill::Horizontal;
    foreground->SetFillAmount(Value());
    if (!thumb || !thumb->Parent()) return;

    const int axis = foreground->fill == Fill::Vertical ? 1 : 0;
    const Rect track = foreground->RectIn(*thumb->Parent());
    Vector3 position = thumb->LocalPosition();
    position[axis] = LowCorner(track)[axis] + SizeOf(track)[axis] * (foreground->fillInverted ? 1 - Value() : Value());
    thumb->SetLocalPosition(position);
}
