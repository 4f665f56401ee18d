// Images by name.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

class Bitmap;
class Image;
using ImagePtr = std::shared_ptr<const Image>;

/// The margins of a sliced image that do not stretch, in the units of its size.
struct SliceBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// A picture: an SVG, a PNG, an emoji, or layers of those. It turns into pixels only when it is drawn.
class Image {
public:
    virtual ~Image() = default;

    /// `name` is "emoji:X", a path under art/ without its extension ("ui/button"), or the end of one ("button").
    /// What is missing is logged once and gives the placeholder; an empty name gives null.
    static ImagePtr Find(std::string_view name);
    /// Null for what is missing, and nothing is logged.
    static ImagePtr TryFind(std::string_view name);
    /// The content of a PNG, JPEG or SVG file, such as a download. Null when it is none of them.
    static ImagePtr Decode(std::string name, std::string bytes);
    /// Plain white, also found as "white".
    static const ImagePtr& White();
    static const ImagePtr& Placeholder();

    const std::string& Name() const { return mName; }
    /// What the picture reads as, for whoever cannot see it: a glyph such as "7" when the picture is one, else empty.
    /// An SVG gives it in its `<title>`.
    const std::string& Reads() const { return mReads; }
    glm::vec2 Size() const { return mSize; }
    const SliceBorder& Border() const { return mBorder; }
    /// Different for every image of this run.
    uint32_t Id() const { return mId; }

    virtual Bitmap Rasterize(glm::ivec2 pixels) const = 0;
    /// The scale above which more pixels show no more detail.
    virtual float FinestScale() const;

protected:
    Image(std::string name, glm::vec2 size, SliceBorder border = {});
    void SetReads(std::string text) { mReads = std::move(text); }

private:
    std::string mName;
    std::string mReads;
    glm::vec2 mSize;
    SliceBorder mBorder;
    uint32_t mId;
};
