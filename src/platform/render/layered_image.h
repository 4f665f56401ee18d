// Pictures composed of other images.
#pragma once

#include <vector>

#include "platform/core/maths.h"
#include "platform/render/image.h"

struct XmlNode;

/// An image put together from others, as a .pic file describes. docs/engine.md has the format.
class LayeredImage : public Image {
public:
    /// Throws `XmlError`.
    LayeredImage(std::string name, Vector2 size, SliceBorder border, const XmlNode& root);

    Bitmap Rasterize(glm::ivec2 pixels) const override;

private:
    struct Layer {
        ImagePtr image;
        /// From the middle of the picture, y up.
        Vector2 at{0};
        Vector2 size{0};
        float degrees = 0;
        bool flip = false;
        Color top;
        Color bottom;
        /// Cuts what lies below to its own shape instead of painting.
        bool mask = false;
    };

    Layer ReadLayer(const XmlNode& node) const;
    void Apply(const Layer& layer, Bitmap& canvas) const;

    /// The whole picture, in the units of its layers.
    Vector2 mCanvas;
    std::vector<Layer> mLayers;
};
