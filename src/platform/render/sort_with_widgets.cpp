/*
 * Gives renderers a queue one above their object's placement, worked out again only when the frame
 * number changes.
 */
#include "platform/render/sort_with_widgets.h"

#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/placement.h"

REGISTER_COMPONENT(SortWithWidgets);

int SortWithWidgets::RenderQueue() const {
    if (std::exchange(mQueueFrame, Time::Frame()) != Time::Frame()) mQueue = Placement::Of(*Object()).RenderQueue() + 1;
    return mQueue;
}
