#include "platform/ui/picture.h"

#include "platform/render/quad_batch.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(Picture);

const ImagePtr& Picture::Texture() const {
    if (!mTexture) mTexture = Image::Find(image);
    return mTexture;
}

void Picture::SetTexture(ImagePtr texture) {
    image.clear();
    mTexture = std::move(texture);
}

const std::shared_ptr<Material>& Picture::GetMaterial() const { return mMaterial; }

void Picture::SetMaterial(std::shared_ptr<Material> value) {
    material.clear();
    mMaterial = std::move(value);
}

void Picture::SetNativeSize() {
    if (Texture()) size = Texture()->Size();
}

void Picture::Draw(QuadBatch& batch, Paint paint) {
    if (Texture()) batch.Draw(*Texture(), LocalRect(), paint, {uv.x, uv.y, uv.z, uv.w});
}
