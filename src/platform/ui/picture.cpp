/*
 * Draws one texture, or a material's, over the widget's rectangle; a named image is looked up when
 * first needed.
 */
#include "platform/ui/picture.h"

#include "platform/render/quad_batch.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(Picture);

const ImagePtr& Picture::Texture() const {
    if (!mTexture) mTexture = Image::Find(image);
    return mTexture || !mMaterial ? mTexture : mMaterial->MainTexture();
}

void Picture::SetTexture(ImagePtr texture) {
    // Otherwise setting null would bring the old named image back at the next lookup.
    image.clear();
    mTexture = std::move(texture);
}

void Picture::SetNativeSize() {
    if (Texture()) size = Texture()->Size();
}

void Picture::Draw(QuadBatch& batch, Paint paint) {
    if (!Texture() && !mMaterial) return;
    Rect rect = LocalRect(), part{uv.x, uv.y, uv.z, uv.w};
    if (mMaterial) {
        mMaterial->ApplyTo(paint);
        // Both widths shrink alike, so the picture is cut and not squeezed.
        rect.width *= mMaterial->ShownFraction();
        part.width *= mMaterial->ShownFraction();
    }
    batch.Draw(Texture() ? *Texture() : *Image::White(), rect, paint, part);
}
