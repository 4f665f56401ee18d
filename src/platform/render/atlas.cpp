/*
 * Turns images and glyphs into texture regions and caches them by what was asked for and its size
 * in pixels. A request is first rounded to a stepped scale, then looked up, and rasterised only
 * when it is missing. Small bitmaps are packed on shelves of one page; when that is full,
 * StartPage flushes the stream and empties the page's caches, which can happen within any request
 * that places a bitmap. Large images have textures of their own, which BeginFrame drops once they
 * go undrawn.
 */
#include "platform/render/atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/bitmap.h"
#include "platform/render/image.h"
#include "platform/render/vertex_stream.h"

namespace {

/// Just short of a power of two, whose rows would all fall on the same cache lines of a software renderer.
constexpr int kPageSide = 4032;
constexpr int kLargeArea = 512 * 512;
constexpr int kLargeSide = 1024;
constexpr int kMaxGlyphPixels = 384;
constexpr float kMaxOutlinePixels = 24;
constexpr int kOutlineSteps = 4;
constexpr int kShelfStep = 8;
constexpr uint64_t kKeptFrames = 600;
constexpr size_t kKeptLargeImages = 24;

int PageSize() {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    return std::min(limit, kPageSide);
}

// The slice border is scaled from the image's units to the bitmap's pixels, and one pixel inside
// it that is not fully clear settles the answer. Borders that leave no inside count as hollow.
bool IsHollow(const Bitmap& bitmap, const Image& image) {
    const SliceBorder& border = image.Border();
    const glm::vec2 scale = glm::vec2(bitmap.Size()) / image.Size();
    const glm::ivec2 low = glm::vec2(border.left, border.top) * scale;
    const glm::ivec2 high = bitmap.Size() - glm::ivec2(glm::vec2(border.right, border.bottom) * scale);
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            if (bitmap.At(x, y).a > 0) return false;
        }
    }
    return true;
}

}  // namespace

Atlas::Atlas(VertexStream& stream) : mStream(stream), mPage(glm::ivec2(PageSize())) {
    StartPage();
}

void Atlas::BeginFrame(float restingScale) {
    mRestingScale = restingScale;
    // An entry drawn in frame 10 goes at the start of frame 611, or of frame 12 when more than 24
    // are held.
    const uint64_t keptFrames = mLarge.size() > kKeptLargeImages ? 1 : kKeptFrames;
    ++mFrame;
    std::erase_if(mLarge, [&](const auto& entry) { return entry.second.lastFrame + keptFrames < mFrame; });
}

float Atlas::Stepped(float scale, float stepsPerDoubling) const {
    constexpr float kTolerance = 0.15f, kMaxDoublings = 8;
    const float doublings = scale > 0 ? std::log2(scale / mRestingScale) : -kMaxDoublings;
    // The tolerance lets a scale slightly above a step keep that step. With a resting scale of 2
    // and two steps to a doubling, 2.05 gives 2 exactly, while 2.2 goes up to about 2.83. A scale
    // of 0 or less, which has no logarithm, gives the lowest step, 1/256 of the resting scale.
    const float steps = std::ceil(std::clamp(doublings, -kMaxDoublings, kMaxDoublings) * stepsPerDoubling - kTolerance);
    return mRestingScale * std::exp2(steps / stepsPerDoubling);
}

const AtlasRegion& Atlas::ForImage(const Image& image, float scale) {
    if (&image == Image::White().get()) return mWhite;
    // Caps the longer side at the page's, which also keeps a texture of its own within the GPU's
    // limit and each side within its 16 bits of the key.
    const float fitsPage = static_cast<float>(mPage.Size().x) / std::max(image.Size().x, image.Size().y);
    scale = std::min({Stepped(scale, 2), image.FinestScale(), fitsPage});
    const glm::ivec2 pixels = glm::max(glm::ivec2(image.Size() * scale + 0.5f), 1);
    const uint64_t key = uint64_t{image.Id()} << 32 | static_cast<uint64_t>(pixels.x << 16 | pixels.y);
    if (const auto found = mImages.find(key); found != mImages.end()) return found->second;
    if (const auto found = mLarge.find(key); found != mLarge.end()) {
        found->second.lastFrame = mFrame;
        return found->second.region;
    }

    const Bitmap bitmap = image.Rasterize(pixels);
    const bool hollow = IsHollow(bitmap, image);
    // 512 by 512 still goes on the page; 600 by 500 is too large in area, and 1100 by 10 is too
    // long.
    if (pixels.x * pixels.y > kLargeArea || std::max(pixels.x, pixels.y) > kLargeSide) {
        return AddLarge(key, bitmap, hollow);
    }
    AtlasRegion region = Place(bitmap.Padded(true), 1);
    region.hollow = hollow;
    // Stored only after Place, which may start a new page and clear this map.
    return mImages[key] = region;
}

const AtlasRegion& Atlas::AddLarge(uint64_t key, const Bitmap& bitmap, bool hollow) {
    LargeImage& large = mLarge[key];
    large.texture = std::make_unique<GpuTexture>(bitmap.Size());
    large.texture->Upload({0, 0}, bitmap);
    // The bitmap's top row is at v = 0, so the bottom left is (0, 1) and v falls on the way up.
    large.region = {.texture = large.texture->Handle(),
                    .uvBottomLeft = {0, 1},
                    .uvSize = {1, -1},
                    .backdrop = bitmap.IsOpaque(),
                    .hollow = hollow};
    large.lastFrame = mFrame;
    return large.region;
}

int Atlas::GlyphPixels(float size, float scale) const {
    const float pixels = size * Stepped(scale, 4) + 0.5f;
    // Rounds to the nearest pixel within 1 to 384; a size that is not a number also fails the
    // comparison and gives 1.
    return pixels >= 1 ? static_cast<int>(std::min<float>(pixels, kMaxGlyphPixels)) : 1;
}

const AtlasRegion& Atlas::ForGlyph(Glyph glyph, bool bold, int pixels, float outline) {
    // Outlines go up to the next quarter pixel, so that close widths share an entry: 1.1 becomes 5
    // steps, or 1.25 pixels. At most 96 steps fit below the pixel size in the key.
    const int steps =
        outline > 0 ? static_cast<int>(std::ceil(std::min(outline, kMaxOutlinePixels) * kOutlineSteps)) : 0;
    const uint64_t key = uint64_t{glyph} << 32 | static_cast<uint64_t>(pixels << 16 | steps << 1 | int{bold});
    if (const auto found = mGlyphs.find(key); found != mGlyphs.end()) return found->second;

    int left = 0, top = 0;
    const Bitmap bitmap = Font::Rasterize(glyph, {static_cast<float>(pixels), bold},
                                          static_cast<float>(steps) / kOutlineSteps, left, top);
    AtlasRegion region;
    if (!bitmap.IsEmpty()) {
        // One clear pixel is drawn, to keep the soft edge of a glyph between pixels; one more keeps neighbours out.
        region = Place(bitmap.Padded(false).Padded(false), 1);
        // A 10 by 12 glyph with left 1 and top 9 takes 14 by 16 on the page, is drawn as 12 by 14,
        // and starts at (0, -4) from the pen. A glyph without pixels is cached as well, with
        // texture 0.
        region.offset = {left - 1, top - bitmap.Size().y - 1};
    }
    return mGlyphs[key] = region;
}

AtlasRegion Atlas::Place(const Bitmap& bitmap, int inset) {
    const glm::ivec2 corner = Allocate(bitmap.Size());
    mPage.Upload(corner, bitmap);
    const glm::vec2 size = bitmap.Size() - 2 * inset, page = mPage.Size();
    return {.texture = mPage.Handle(),
            .uvBottomLeft = (glm::vec2(corner + inset) + glm::vec2(0, size.y)) / page,
            .uvSize = glm::vec2(size.x, -size.y) / page,
            .size = size};
}

glm::ivec2 Atlas::Allocate(glm::ivec2 size) {
    for (Shelf& shelf : mShelves) {
        // A shelf may be taller than the bitmap, but not so much that space is wasted: 20 rows
        // accept shelves of 20 to 38. A new shelf for them is 24 high, the next multiple of 8.
        const bool suits = shelf.height >= size.y && shelf.height <= size.y * 3 / 2 + kShelfStep;
        if (suits && shelf.used + size.x <= mPage.Size().x) {
            return {std::exchange(shelf.used, shelf.used + size.x), shelf.top};
        }
    }
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    const int top = mShelves.empty() ? 0 : mShelves.back().top + mShelves.back().height;
    if (top + height > mPage.Size().y) {
        StartPage();
        // The bitmap must fit on a page that holds just the white patch, or this would never end.
        return Allocate(size);
    }
    mShelves.push_back({top, height, size.x});
    return {0, top};
}

void Atlas::StartPage() {
    // Quads already in the stream refer to pixels that are about to be overwritten, so they have
    // to be drawn first.
    mStream.Flush();
    mShelves.clear();
    mImages.clear();
    mGlyphs.clear();
    // An inset of 2 on each side of 4 pixels leaves a region of size 0: every fraction of it
    // samples the patch's centre, away from its neighbours.
    mWhite = Place(Bitmap({4, 4}, Bitmap::Pixel(255)), 2);
    mWhite.solid = true;
}
