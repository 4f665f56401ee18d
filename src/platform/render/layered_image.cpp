/*
 * Reads a picture's layers and masks from XML and paints them into a bitmap, in the order of the
 * file. The constructor checks the nodes and looks up their images once, so rasterizing parses
 * nothing and a later change of the assets does not reach a picture already made. For each layer,
 * painting walks over the canvas and maps each pixel back into the layer's image, which handles
 * place, size, turn and flip in one step.
 */
#include "platform/render/layered_image.h"

#include "platform/core/text.h"
#include "platform/core/xml.h"
#include "platform/render/bitmap.h"
#include "platform/render/material.h"

namespace {

constexpr float kLargestLayerPixels = 4096;

// A single word is both the first and the last, so "8" gives 8 and 8. The fallback is for a
// missing or blank value; a value that does not parse fails.
Vector2 ReadPair(const XmlNode& node, std::string_view key, Vector2 fallback) {
    const std::vector<std::string> words = SplitWords(node.AttributeOr(key));
    if (words.empty()) return fallback;
    const std::optional<float> x = ParseFloat(words.front()), y = ParseFloat(words.back());
    // One test on the sum catches an infinity or a NaN in either number.
    if (!x || !y || !std::isfinite(*x + *y)) node.Fail(Format("{0} needs one or two numbers", key));
    return {*x, *y};
}

Color ReadColor(const XmlNode& node, std::string_view key, Color fallback) {
    const std::string* text = node.Attribute(key);
    const std::optional<Color> color = text ? ParseColor(*text) : fallback;
    if (!color) node.Fail(Format("{0} is not a colour", key));
    return *color;
}

}  // namespace

LayeredImage::LayeredImage(std::string name, Vector2 size, SliceBorder border, const XmlNode& root)
    : Image(std::move(name), size, border), mCanvas(glm::max(ReadPair(root, "canvas", size), 1.f)) {
    for (const XmlNode& node : root.children) mLayers.push_back(ReadLayer(node));
}

LayeredImage::Layer LayeredImage::ReadLayer(const XmlNode& node) const {
    if (node.name != "layer" && node.name != "mask") node.Fail("a picture holds layers and masks");
    Layer layer;
    // Without an image the layer is a plain white rectangle to be tinted. A missing image gives
    // the placeholder, so null is left for an empty name.
    layer.image = Image::Find(node.AttributeOr("image", "white"));
    if (!layer.image) node.Fail("the image has no name");
    layer.at = ReadPair(node, "at", {0, 0});
    // Kept above zero, as Apply divides by it.
    layer.size = glm::max(ReadPair(node, "size", mCanvas), 1e-3f);
    layer.degrees = ReadPair(node, "rotate", {0, 0}).x;
    layer.flip = node.AttributeOr("flip") == "true";
    layer.top = ReadColor(node, "color", kWhite);
    layer.bottom = ReadColor(node, "bottom", layer.top);
    layer.mask = node.name == "mask";
    return layer;
}

Bitmap LayeredImage::Rasterize(glm::ivec2 pixels) const {
    Bitmap canvas(pixels);
    // The order matters: a mask cuts what the layers before it have painted, and later ones are
    // untouched.
    for (const Layer& layer : mLayers) Apply(layer, canvas);
    return canvas;
}

void LayeredImage::Apply(const Layer& layer, Bitmap& canvas) const {
    const Vector2 scale = Vector2(canvas.Size()) / mCanvas;
    const Vector2 native = layer.image->Size();
    const Vector2 stretch = layer.size * scale / native;
    // The larger stretch serves both axes, which keeps the image's proportions. A 64 by 64 image
    // on a layer of 50 by 50 units at scale 2 needs 100 pixels a side, but only 64 are made if its
    // finest scale is 1.
    const Vector2 wanted = native * std::min(std::max(stretch.x, stretch.y), layer.image->FinestScale());
    const Bitmap source = layer.image->Rasterize(glm::clamp(wanted + 0.5f, 1.f, kLargestLayerPixels));
    const Vector2 sourceSize = source.Size();
    const float cosine = std::cos(glm::radians(layer.degrees)), sine = std::sin(glm::radians(layer.degrees));

    for (int y = 0; y < canvas.Size().y; ++y) {
        for (int x = 0; x < canvas.Size().x; ++x) {
            // From the pixel's centre to units from the middle, y up, then relative to the layer.
            // On a canvas of 100 units at scale 2, pixel 0, 0 is at -49.75, 49.75.
            const Vector2 point = (Vector2(x + 0.5f, y + 0.5f) / scale - mCanvas / 2.f) * Vector2(1, -1) - layer.at;
            // Turns the point back by the layer's angle, so positive degrees turn the layer
            // anticlockwise.
            const Vector2 turned(point.x * cosine + point.y * sine, point.y * cosine - point.x * sine);
            // y is turned down again, so 0 is the layer's top edge and the tint runs from top to
            // bottom.
            const Vector2 uv = turned / layer.size * Vector2(layer.flip ? -1 : 1, -1) + 0.5f;
            const bool inside = uv.x >= 0 && uv.y >= 0 && uv.x <= 1 && uv.y <= 1;
            // A mask has to visit the pixels outside it too, since those are the ones it erases.
            if (!inside && !layer.mask) continue;
            const Vector4 sample = inside ? source.Sample(uv * sourceSize) : Vector4(0);
            const Color tint = Lerp(layer.top, layer.bottom, uv.y);
            // The tint's alpha scales all four channels, which keeps the colour premultiplied for
            // the blend below.
            const Vector4 paint = sample * Vector4(tint.r, tint.g, tint.b, 1) * tint.a;
            const Vector4 below = canvas.At(x, y);
            const float cover = paint.a / 255;
            // A mask uses only its alpha and multiplies what is there. A layer at alpha 128 over
            // an opaque 255 leaves 128 + 255 * (1 - 128 / 255) = 255.
            canvas.At(x, y) = glm::clamp((layer.mask ? below * cover : paint + below * (1 - cover)) + 0.5f, 0.f, 255.f);
        }
    }
}
