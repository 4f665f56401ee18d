/*
 * Gives a particle renderer's own material the render queue of this widget, both when the widget
 * is rendered and on late update. The quad it draws exists to earn that place in the order.
 */
#include "frame/widgets/particle_widget.h"

#include "platform/render/renderer.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_maths.h"

REGISTER_COMPONENT(uUIParticleWidget);

void uUIParticleWidget::Initialized() {
    // Fills in only what is still absent, so the repeated calls from create, start, enable and
    // disable do no work twice.
    if (!particleRenderer) particleRenderer = Object()->GetComponentInChildren<Renderer>(Search::WithInactive);
    if (!particleRenderer) return;
    if (!mMaterial) mMaterial = particleRenderer->OwnMaterial();
    if (!onRender) onRender = {this, &uUIParticleWidget::TakePlace};
}

void uUIParticleWidget::TakePlace() {
    if (mMaterial) mMaterial->SetRenderQueue(RenderQueue());
}

void uUIParticleWidget::Draw(QuadBatch& aBatch, Paint aPaint) {
    if (!mMaterial || !mMaterial->MainTexture()) return;
    const Image& image = *mMaterial->MainTexture();
    mMaterial->ApplyTo(aPaint);
    // Every corner samples the image's own corner, which is clear in a particle's.
    aBatch.DrawQuad(image, CornersOf(LocalRect()), {}, image.Size(), aPaint);
}
