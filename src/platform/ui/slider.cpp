/*
 * Sets the bar from the pointer's place along the foreground's rectangle on screen. Press and
 * release both run the drag step first, so the value is up to date before `onRelease` runs.
 */
#include "platform/ui/slider.h"

#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/ui/collider.h"
#include "platform/ui/draw_widgets.h"
#include "platform/ui/input.h"
#include "platform/ui/rect_maths.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(Slider);

void Slider::OnCreate() {
    ProgressBar::OnCreate();
    Object()->GetOrAddComponent<Collider>();
}

void Slider::OnPress(bool pressed) {
    OnDrag();
    if (!pressed && IsEnabled()) onRelease();
}

void Slider::OnDrag() {
    const Ref<Camera> camera = Camera::ForLayer(Object()->Layer());
    if (!IsEnabled() || !camera) return;
    const int axis = foreground->fill == Fill::Vertical ? 1 : 0;
    const Rect track = ScreenBounds(*camera, *foreground->Object(), foreground->LocalRect());
    if (!HasArea(track)) return;
    // On a track from 100 to 300 pixels, a pointer at 250 gives 0.75, or 0.25 when inverted.
    const float along = ((Input::PointerPosition() - LowCorner(track)) / SizeOf(track))[axis];
    SetValue(foreground->fillInverted ? 1 - along : along);
}
