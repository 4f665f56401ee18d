// Models and effects inside an interface.
#pragma once

#include "platform/scene/component.h"

/// Draws the renderers at and below its object over the widgets of its panel and depth, and under those in front.
class SortWithWidgets : public Component {
public:
    int RenderQueue() const;

private:
    mutable int mQueue = 0;
    mutable int64_t mQueueFrame = -1;
};
