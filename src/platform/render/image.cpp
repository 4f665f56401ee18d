/*
 * Turns names and file contents into shared images. A lookup by name goes through a cache that
 * asks the assets again only after their version has changed, and decodes only when the name leads
 * to another asset. Decoding goes by the first bytes and not by the extension: markup becomes an
 * SVG or a layered picture, the rest a bitmap. SVG and emoji images keep just their text or name
 * and make pixels anew at each request.
 */
#include "platform/render/image.h"

#include <SDL_image.h>

#include <limits>
#include <map>

#include "platform/core/engine_log.h"
#include "platform/core/text.h"
#include "platform/core/xml.h"
#include "platform/render/bitmap.h"
#include "platform/render/font.h"
#include "platform/render/layered_image.h"
#include "platform/scene/assets.h"

namespace {

constexpr std::string_view kEmojiPrefix = "emoji:";
constexpr std::string_view kExtensions = ".svg .png .jpg .pic";
constexpr float kEmojiSide = 128;
constexpr float kLargestSide = 16384;

constexpr const char* kPlaceholderSvg = R"(<svg width="64" height="64">
<rect width="64" height="64" fill="#ff00c8"/><path d="M0 0h32v64h32V32H0z" fill="#28002a"/></svg>)";

// The stream reads the string's own memory, so the string must outlive it and stay unchanged.
SDL_RWops* OpenBytes(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

class BitmapImage : public Image {
public:
    // The base is built first, so the size is read before the bitmap is moved away.
    BitmapImage(std::string name, Bitmap bitmap) : Image(std::move(name), bitmap.Size()), mBitmap(std::move(bitmap)) {}

    Bitmap Rasterize(glm::ivec2 pixels) const override { return mBitmap.Resized(pixels); }
    float FinestScale() const override { return 1; }

private:
    Bitmap mBitmap;
};

class EmojiImage : public Image {
public:
    explicit EmojiImage(std::string name) : Image(std::move(name), glm::vec2(kEmojiSide)) {}

    Bitmap Rasterize(glm::ivec2 pixels) const override {
        // The name keeps its prefix, which is cut off here: "emoji:X" asks the font for "X".
        return Font::RasterizeEmoji(Name().substr(kEmojiPrefix.size())).Resized(pixels);
    }
    /// The font holds no more detail than its own size, but enlarging here is smoother than while drawing.
    float FinestScale() const override { return 3; }
};

class SvgImage : public Image {
public:
    SvgImage(std::string name, glm::vec2 size, SliceBorder border, std::string text, std::string reads)
        : Image(std::move(name), size, border), mText(std::move(text)) {
        SetReads(std::move(reads));
    }

    Bitmap Rasterize(glm::ivec2 pixels) const override {
        // The loader scales both axes alike, to fit the one that is given.
        const bool wide = Size().x >= Size().y;
        SDL_RWops* stream = OpenBytes(mText);
        // The zero leaves that side to the loader. An image of 200 by 100 wanted at 400 by 201 is
        // loaded 400 wide and comes out 200 high, and the crop then brings it to the exact size.
        const Bitmap bitmap = Bitmap::Take(IMG_LoadSizedSVG_RW(stream, wide ? pixels.x : 0, wide ? 0 : pixels.y));
        // This loader leaves the stream open, unlike the call in Decode.
        SDL_RWclose(stream);
        return bitmap.Cropped(pixels);
    }

private:
    std::string mText;
};

// The letters of "px" count as separators, so "64px" gives 64. Words that are no number or are
// negative are dropped, so the result can be shorter than the list in the attribute.
std::vector<float> Numbers(const XmlNode& node, std::string_view attribute) {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(node.AttributeOr(attribute), " ,px")) {
        const std::optional<float> number = ParseFloat(word);
        if (number && *number >= 0) numbers.push_back(*number);
    }
    return numbers;
}

glm::vec2 ReadSize(const XmlNode& root) {
    const std::vector<float> width = Numbers(root, "width"), height = Numbers(root, "height");
    const std::vector<float> box = Numbers(root, "viewBox");
    glm::vec2 size(0);
    // The last two numbers are the size, wherever the list starts: "0 0 48 24" and "-5 -5 48 24"
    // both give 48 by 24, although the second has lost its first two.
    if (box.size() >= 2) size = {box[box.size() - 2], box.back()};
    // These win over the viewBox, but only when both are there.
    if (!width.empty() && !height.empty()) size = {width[0], height[0]};
    if (!(size.x >= 1 && size.y >= 1 && size.x <= kLargestSide && size.y <= kLargestSide)) {
        root.Fail("an image needs a width and a height");
    }
    return size;
}

// No attribute means no border, and a single number serves all four sides. Opposite sides may not
// overlap: "40 0 40 0" is refused on an image 64 wide, as 80 exceeds it. A negative side is
// dropped by Numbers, so the count is then wrong and that is refused too.
SliceBorder ReadBorder(const XmlNode& root, glm::vec2 size) {
    std::vector<float> sides = Numbers(root, "data-border");
    if (sides.empty()) return {};
    if (sides.size() == 1) sides.resize(4, sides[0]);
    if (sides.size() != 4 || sides[0] + sides[2] > size.x || sides[1] + sides[3] > size.y) {
        root.Fail("data-border is \"left bottom right top\", within the image");
    }
    return {sides[0], sides[1], sides[2], sides[3]};
}

ImagePtr DecodeXml(std::string name, std::string text) {
    // Errors from the parser, the readers above and the layers of a picture all end in the catch
    // below, so a broken file costs one warning and gives null.
    try {
        const XmlNode root = ParseXml(text, name);
        if (root.name != "svg" && root.name != "picture") root.Fail("not an image");
        const glm::vec2 size = ReadSize(root);
        const SliceBorder border = ReadBorder(root, size);
        if (root.name == "picture") return std::make_shared<LayeredImage>(std::move(name), size, border, root);
        const XmlNode* title = root.Child("title");
        // Copied out before the text is moved into the image.
        std::string reads = title ? std::string(Trim(title->text)) : std::string();
        return std::make_shared<SvgImage>(std::move(name), size, border, std::move(text), std::move(reads));
    } catch (const XmlError& error) {
        EngineLog::WarningOnce(error.what());
        return nullptr;
    }
}

/// What a name last led to. It is looked up again when a bundle has opened or closed.
struct Lookup {
    // Stands for a name that has not been looked up yet.
    int version = -1;
    // Tells whether a new version still leads to the same asset, in which case the image is kept.
    std::string assetId;
    ImagePtr image;
};

}  // namespace

Image::Image(std::string name, glm::vec2 size, SliceBorder border)
    : mName(std::move(name)), mSize(size), mBorder(border) {
    // Counting starts at 1, so no image gets 0 at first.
    static uint32_t lastId = 0;
    mId = ++lastId;
}

float Image::FinestScale() const {
    return std::numeric_limits<float>::max();
}

ImagePtr Image::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    // Null also stands for a file that could not be decoded, so that shows the placeholder as
    // well.
    if (ImagePtr image = TryFind(name)) return image;
    EngineLog::WarningOnce(Format("Missing image {0}", name));
    return Placeholder();
}

ImagePtr Image::TryFind(std::string_view name) {
    if (name.empty()) return nullptr;
    if (name == White()->Name()) return White();
    static std::map<std::string, Lookup, std::less<>> lookups;
    auto found = lookups.find(name);
    if (found == lookups.end()) found = lookups.emplace(name, Lookup()).first;
    // Decoding a layered picture comes back here and adds names, but a map does not move its
    // entries, so this reference stays valid. A null result is remembered like any other, so a
    // missing name is searched for once per version.
    Lookup& lookup = found->second;
    // The version is set before loading, so a picture that contains itself finds nothing instead of recursing.
    if (std::exchange(lookup.version, Assets::Version()) == Assets::Version()) return lookup.image;

    if (name.starts_with(kEmojiPrefix)) {
        // An emoji that was found is kept for good; one that was not is tried again with each new
        // version.
        if (!lookup.image && Font::HasEmoji(name.substr(kEmojiPrefix.size()))) {
            lookup.image = std::make_shared<EmojiImage>(std::string(name));
        }
    } else if (const Asset asset = Assets::Find(name, kExtensions); !asset) {
        // Forgetting the asset makes it decode again if it comes back.
        lookup.assetId.clear();
        lookup.image = nullptr;
    } else if (std::exchange(lookup.assetId, asset.Id()) != asset.Id()) {
        // Reached only for another asset than last time, so an unchanged one keeps its image and
        // its id. One that fails to decode is not tried again until the name leads elsewhere.
        lookup.image = Decode(std::string(name), asset.Bytes());
    }
    return lookup.image;
}

ImagePtr Image::Decode(std::string name, std::string bytes) {
    if (Trim(WithoutByteOrderMark(bytes)).starts_with('<')) return DecodeXml(std::move(name), std::move(bytes));
    // The starts of a PNG and of a JPEG. Other content is refused, even if the library could read
    // it.
    const bool known = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
    // The 1 makes the loader close the stream, also when it fails.
    Bitmap bitmap = known ? Bitmap::Take(IMG_Load_RW(OpenBytes(bytes), 1)) : Bitmap();
    return bitmap.IsEmpty() ? nullptr : std::make_shared<BitmapImage>(std::move(name), std::move(bitmap));
}

const ImagePtr& Image::White() {
    static const ImagePtr white = std::make_shared<BitmapImage>("white", Bitmap({4, 4}, Bitmap::Pixel(255)));
    return white;
}

const ImagePtr& Image::Placeholder() {
    // Decoded from the text above without asking the assets, so it is there even when they are
    // not.
    static const ImagePtr placeholder = DecodeXml("placeholder", kPlaceholderSvg);
    return placeholder;
}
