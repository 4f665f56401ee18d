// The textures that images and glyphs are rasterised into.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/font.h"
#include "platform/render/gpu.h"

class Image;
class VertexStream;

/// Where the pixels of an image or a glyph are.
struct AtlasRegion {
    /// 0 when there is nothing to draw.
    unsigned texture = 0;
    glm::vec2 uvBottomLeft{0};
    glm::vec2 uvSize{0};
    /// For a glyph: its bottom left from the pen, and its size, in pixels.
    glm::vec2 offset{0};
    glm::vec2 size{0};
    /// Plain white: it need not be sampled.
    bool solid = false;
    /// Large and opaque: worth a draw call without blending.
    bool backdrop = false;
    /// Clear inside its slice border.
    bool hollow = false;

    glm::vec2 Uv(glm::vec2 fraction) const { return uvBottomLeft + uvSize * fraction; }
};

/// Rasterises images and glyphs at the size they are shown at. The small ones share one page, which starts afresh
/// when it is full; large ones get a texture each, for as long as they are drawn.
/// A region is good until the next is asked for.
class Atlas {
public:
    explicit Atlas(VertexStream& stream);

    /// `restingScale` is the pixels to a unit of a widget that is not scaled: such a one is rasterised exactly.
    void BeginFrame(float restingScale);
    const AtlasRegion& White() const { return mWhite; }
    /// `scale` is in pixels to a unit of the image.
    const AtlasRegion& ForImage(const Image& image, float scale);
    /// The size in pixels to ask `ForGlyph` for.
    int GlyphPixels(float size, float scale) const;
    const AtlasRegion& ForGlyph(Glyph glyph, bool bold, int pixels, float outline);

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };
    struct LargeImage {
        std::unique_ptr<GpuTexture> texture;
        AtlasRegion region;
        uint64_t lastFrame = 0;
    };

    /// Rounds up to one of a few steps, so that something that grows is not rasterised in every frame.
    float Stepped(float scale, float stepsPerDoubling) const;
    const AtlasRegion& AddLarge(uint64_t key, const Bitmap& bitmap, bool hollow);
    /// The region leaves out `inset` pixels on each side.
    AtlasRegion Place(const Bitmap& bitmap, int inset);
    glm::ivec2 Allocate(glm::ivec2 size);
    void StartPage();

    VertexStream& mStream;
    GpuTexture mPage;
    std::vector<Shelf> mShelves;
    AtlasRegion mWhite;
    std::unordered_map<uint64_t, AtlasRegion> mImages;
    std::unordered_map<uint64_t, AtlasRegion> mGlyphs;
    std::unordered_map<uint64_t, LargeImage> mLarge;
    float mRestingScale = 1;
    uint64_t mFrame = 0;
};
