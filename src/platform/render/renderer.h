// The base of meshes, lines and particles.
#pragma once

#include <span>

#include "platform/render/material.h"
#include "platform/render/quad_batch.h"
#include "platform/scene/component.h"

class SortWithWidgets;
struct DrawContext;

/// The base of what cameras draw besides widgets: meshes, lines and particles. Disabling it hides it.
class Renderer : public Component {
public:
    ~Renderer() override;

    /// The enabled ones on active objects, in no order.
    static std::span<Renderer* const> All();

    /// The material in use, which others may use too.
    const MaterialPtr& SharedMaterial();
    void SetSharedMaterial(MaterialPtr material);
    /// The material in use, made this renderer's own copy the first time.
    const MaterialPtr& OwnMaterial();
    /// Replaces the image of its own material.
    void SetImage(std::string_view name);

    int RenderQueue();
    void SetRenderQueue(int queue) { mQueue = queue; }
    /// Orders the renderers of one queue, before their distance does.
    int SortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }
    /// Rises with each renderer that is enabled: it breaks ties in the drawing order.
    uint64_t Serial() const { return mSerial; }

    /// What lets things show through is drawn after what does not, and from far to near.
    virtual bool IsBlended() { return true; }
    virtual void Draw(DrawContext& context) = 0;
    void OnEnable() override;
    void OnDisable() override;

    /// Multiplies the material's colour, and stays when the material is changed.
    Color color;

protected:
    /// For a template that names no material.
    virtual std::string_view DefaultShader() const { return "Unlit"; }
    virtual std::string_view DefaultImage() const { return {}; }
    /// The colour with the material's values applied.
    Paint MaterialPaint(const DrawContext& context);
    const Image& Texture();

private:
    Ref<SortWithWidgets> mSorter;
    MaterialPtr mMaterial;
    std::string mImage;
    std::optional<int> mQueue;
    int mSortingOrder = 0;
    bool mMaterialReady = false, mOwnsMaterial = false;
    std::optional<size_t> mSlot;
    uint64_t mSerial = 0;

    FIELDS(color, mMaterial, mImage, mQueue, mSortingOrder);
};
