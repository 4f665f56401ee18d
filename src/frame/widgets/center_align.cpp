/*
 * Measures the children first, then sets them side by side around x = 0. The component disables
 * itself after its start and after a late update, and SetRepositionNow enables it again for
 * another pass.
 */
#include "frame/widgets/center_align.h"

#include "frame/widgets/extention_transform.h"
#include "platform/scene/registry.h"
#include "platform/ui/widget.h"

REGISTER_COMPONENT(uCenterAlign);

void uCenterAlign::SetRepositionNow(bool abReposition) {
    if (!abReposition) return;
    mReposition = true;
    SetEnabled(true);
}

void uCenterAlign::OnStart() {
    Reposition();
    SetEnabled(false);
}

void uCenterAlign::OnLateUpdate() {
    if (mReposition) Reposition();
    SetEnabled(false);
}

void uCenterAlign::Reposition() {
    const auto children = Object()->Children();
    std::vector<std::pair<Ref<SceneObject>, float>> row;
    float rowWidth = 0;
    for (const auto& child : children) {
        if (hideInactive && !child->IsActiveSelf()) continue;
        // Bounds in the child's own space leave out its scale, hence the factor. A child without
        // bounds counts as 0 wide.
        const float width = Widget::BoundsOf(*child, *child).value_or(Rect{}).width * child->LocalScale().x;
        row.emplace_back(child, width);
        rowWidth += width + (child == children.back() ? 0 : paddingX);
    }

    // Widths 100 and 50 with a padding of 10 make 160: x starts at -80, and the centres land at
    // -30 and 55.
    float x = -rowWidth / 2;
    for (const auto& [child, width] : row) {
        extentionTransform::SetLocalPositionX(child, x + width / 2);
        x += width + paddingX;
    }
}
