#pragma once

#include "platform/render/material.h"
#include "platform/ui/widget.h"

/// Shows a texture that code gives it (a download, a video frame), or a material.
class Picture : public Widget {
public:
    /// The one that was set, else the one named by `image`, else the material's; may be null.
    const ImagePtr& Texture() const;
    void SetTexture(ImagePtr texture);
    const MaterialPtr& GetMaterial() const { return mMaterial; }
    void SetMaterial(MaterialPtr material) { mMaterial = std::move(material); }
    void SetNativeSize();

    void Draw(QuadBatch& batch, Paint paint) override;

    std::string image;
    /// Left, bottom, width and height of the part that is shown.
    Vector4 uv{0, 0, 1, 1};

private:
    mutable ImagePtr mTexture;
    MaterialPtr mMaterial;

    FIELDS(image, mMaterial, uv);
};
