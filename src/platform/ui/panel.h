#pragma once

#include "platform/scene/component.h"
#include "platform/ui/widget_kinds.h"

/// Orders, fades and clips the widgets and colliders below it as one.
class Panel : public Component {
public:
    ComponentKind Kind() const final { return kKindOf<Panel>; }
    int Depth() const { return depth; }
    void SetDepth(int value) { depth = value; }
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    bool Clips() const { return clipSize.x > 0 && clipSize.y > 0; }
    /// In the space of its object, with the offset.
    Rect ClipRect() const;

    /// Higher is in front. A panel that is not above the panel around it is drawn in place, as part of that one.
    int depth = 0;
    float alpha = 1;
    /// Zero does not clip.
    Vector2 clipSize{0};
    Vector2 clipCenter{0};
    /// A scroll view moves its object one way and this offset the other, so the clipped window stays put.
    Vector2 clipOffset{0};

    FIELDS(depth, alpha, clipSize, clipCenter, clipOffset);
};
