/*
 * Keeps the list of enabled renderers and gives each one its material, paint, texture and place in
 * the drawing order. Materials are prepared on first use by SharedMaterial, which the other
 * accessors go through; OwnMaterial makes a private copy before something is changed for one
 * renderer alone.
 */
#include "platform/render/renderer.h"

#include "platform/render/draw_context.h"
#include "platform/render/sort_with_widgets.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(Renderer);

namespace {

/// Never destroyed: components may outlive any static.
std::vector<Renderer*>& Renderers() {
    static auto& renderers = *new std::vector<Renderer*>;
    return renderers;
}

}  // namespace

Renderer::~Renderer() {
    // Does nothing if the renderer is disabled already, as mSlot is then empty.
    Renderer::OnDisable();
}

std::span<Renderer* const> Renderer::All() {
    // The span is valid until a renderer is enabled or disabled, and its order changes with
    // removals.
    return Renderers();
}

void Renderer::OnEnable() {
    static uint64_t lastSerial = 0;
    mSerial = ++lastSerial;
    mSlot = Renderers().size();
    Renderers().push_back(this);
    mSorter = Object()->GetComponentInParents<SortWithWidgets>();
    SharedMaterial();
}

void Renderer::OnDisable() {
    if (!mSlot) return;
    auto& renderers = Renderers();
    renderers.back()->mSlot = mSlot;
    // The last renderer fills the gap, so removal takes constant time: taking B from A, B, C, D
    // leaves A, D, C. If this one is last it is given its own slot again, which is why the reset
    // comes at the end.
    renderers[*mSlot] = renderers.back();
    renderers.pop_back();
    mSlot.reset();
}

const MaterialPtr& Renderer::SharedMaterial() {
    if (!mMaterial) mMaterial = std::make_shared<Material>(DefaultShader());
    if (std::exchange(mMaterialReady, true)) return mMaterial;
    // A clone starts out holding the material of its original.
    if (mMaterial.use_count() > 1) mMaterial = mMaterial->Copy();
    // Comes after the copy, so that the default texture is not written into the original's
    // material.
    if (!mMaterial->MainTexture()) mMaterial->SetMainTexture(Image::Find(mImage.empty() ? DefaultImage() : mImage));
    return mMaterial;
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (material == mMaterial) return;
    // A given material is used as it is, without copy or default texture. Null clears the flag,
    // and the next use builds a default one.
    mMaterialReady = material != nullptr;
    mMaterial = std::move(material);
    mOwnsMaterial = false;
}

const MaterialPtr& Renderer::OwnMaterial() {
    // Copies once; later calls return the same material until SetSharedMaterial replaces it.
    if (!std::exchange(mOwnsMaterial, true)) mMaterial = SharedMaterial()->Copy();
    return mMaterial;
}

void Renderer::SetImage(std::string_view name) {
    OwnMaterial()->SetMainTexture(Image::Find(name));
}

int Renderer::RenderQueue() {
    // The material's queue wins, then the renderer's own, then that of the sorter found when it
    // was enabled.
    if (const std::optional<int> queue = SharedMaterial()->RenderQueue()) return *queue;
    if (mQueue) return *mQueue;
    if (mSorter) return mSorter->RenderQueue();
    return IsBlended() ? kBlendedQueue : kOpaqueQueue;
}

Paint Renderer::MaterialPaint(const DrawContext& context) {
    Paint paint{.color = color};
    SharedMaterial()->ApplyTo(paint);
    // mMaterial can be used directly here because SharedMaterial has just filled it.
    if (mMaterial->GetShader().stage) paint.brightness *= context.lighting.stageBrightness;
    return paint;
}

const Image& Renderer::Texture() {
    const ImagePtr& texture = SharedMaterial()->MainTexture();
    return texture ? *texture : *Image::White();
}
