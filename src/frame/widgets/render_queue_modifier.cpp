/*
 * Collects the renderers at the start, then waits in fixed steps until the target widget is
 * active. It then sets their queue and scale and disables itself.
 */
#include "frame/widgets/render_queue_modifier.h"

#include "platform/render/renderer.h"
#include "platform/scene/registry.h"
#include "platform/ui/widget.h"

REGISTER_COMPONENT(RenderQueueModifier);

void RenderQueueModifier::OnStart() {
    _renderers = Object()->GetComponentsInChildren<Renderer>(Search::WithInactive);
}

void RenderQueueModifier::OnFixedStep() {
    if (!m_target || !m_target->IsActiveAndEnabled()) return;
    const int queue = m_target->RenderQueue() + (m_type == RenderType::FRONT ? 1 : -1);
    // If enabled again with an unchanged queue, it leaves the materials alone but still copies the
    // scale.
    const bool moved = std::exchange(_lastQueue, queue) != queue;
    for (const auto& renderer : _renderers) {
        if (!renderer) continue;
        if (moved) renderer->OwnMaterial()->SetRenderQueue(queue);
        renderer->Object()->SetLocalScale(m_target->Object()->LocalScale());
    }
    SetEnabled(false);
}
