// A widget that holds a place in the interface's drawing order for a particle renderer under it.
#pragma once

#include "platform/render/material.h"
#include "platform/ui/widget.h"

class Renderer;

class uUIParticleWidget : public Widget {
public:
    void Initialized();

    void Draw(QuadBatch& aBatch, Paint aPaint) override;
    void OnCreate() override { Initialized(); }
    void OnStart() override { Initialized(); }
    void OnEnable() override { Initialized(); }
    void OnDisable() override { Initialized(); }
    /// Renderers are sorted before any widget is drawn, so the first frame would otherwise be out of order.
    void OnLateUpdate() override { TakePlace(); }

private:
    void TakePlace();

    /// The first one under the widget, when none is given.
    OptionalRef<Renderer> particleRenderer;

    MaterialPtr mMaterial;

    FIELDS(particleRenderer);
};
