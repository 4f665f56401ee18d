#pragma once

#include "platform/render/image.h"
#include "platform/ui/widget.h"

class Material;

/// Shows a texture that code gives it (a download, a video frame), or a material.
class Picture : public Widget {
public:
    /// The one that was set, else the one named by `image`; may be null.
    const ImagePtr& Texture() const;
    void SetTexture(ImagePtr texture);
    /// The one that was set, else the one named by `material`; may be null.
    const std::shared_ptr<Material>& GetMaterial() const;
    void SetMaterial(std::shared_ptr<Material> value);
    void SetNativeSize();

    void Draw(QuadBatch& batch, Paint paint) override;

    std::string image;
    std::string material;
    /// Left, bottom, width and height of the part that is shown.
    Vector4 uv{0, 0, 1, 1};

    FIELDS(image, material, uv);

private:
    mutable ImagePtr mTexture;
    mutable std::shared_ptr<Material> mMaterial;
};
