// What widgets draw with.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/core/maths.h"
#include "platform/render/font.h"
#include "platform/render/image.h"

class Renderer;
struct AtlasRegion;
struct DrawContext;

/// How a quad is coloured. None of it costs a draw call.
struct Paint {
    Color color{1, 1, 1, 1};
    /// Makes a vertical gradient from `color` at the top.
    std::optional<Color> bottomColor = {};
    /// 0 keeps the colours, 1 is all grey.
    float grey = 0;
    /// Multiplies the colours; up to 4.
    float brightness = 1;
    bool additive = false;
};

/// Collects the flat things that one camera draws, in order, into as few draw calls as it can.
/// Rectangles are in the space of `SetTransform`, y up. Texture coordinates run from 0 to 1 over the image, y up;
/// a negative width or height flips.
class QuadBatch {
public:
    static constexpr Rect kWholeImage{0, 0, 1, 1};

    /// `renderers` are in drawing order.
    QuadBatch(DrawContext& context, std::span<Renderer* const> renderers);

    /// Local to world, for what follows.
    void SetTransform(const glm::mat4& localToWorld);
    /// Cuts what follows to a rectangle of the screen, in its pixels, y up.
    void SetClip(const std::optional<Rect>& screenRect);

    void Fill(const Rect& rect, const Paint& paint);
    void Draw(const Image& image, const Rect& rect, const Paint& paint, const Rect& uv = kWholeImage);
    /// Keeps the image's border at its size times `borderScale`, and shrinks it when the rectangle is too small.
    void DrawSliced(const Image& image, const Rect& rect, const Paint& paint, bool flipX = false, bool flipY = false,
                    float borderScale = 1);
    /// Any convex quad; repeat a corner for a triangle. `shownSize` is how large the whole image would appear.
    void DrawQuad(const Image& image, const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uv,
                  glm::vec2 shownSize, const Paint& paint);
    /// `pen` is on the baseline. With an `outline` the glyph's shape is grown by that many units: draw a label's
    /// outlines first and its glyphs over them. Emoji have no outline.
    void DrawGlyph(Glyph glyph, FontStyle style, glm::vec2 pen, const Paint& paint, float outline = 0);

    /// Draws the camera's waiting renderers whose render queue is below `queue`. Called before a widget with that
    /// widget's queue, it sorts particles and meshes in among the widgets. Set the transform and clip afterwards.
    void DrawRenderersBelow(int queue);

private:
    using Corners = std::array<glm::vec2, 4>;

    bool IsOutside(const Corners& corners) const;
    const AtlasRegion& RegionFor(const Image& image, glm::vec2 shownSize);
    /// `heights` says how far up the gradient each corner lies.
    void Add(const AtlasRegion& region, const Corners& corners, const Corners& uv, const Paint& paint,
             glm::vec4 heights = {0, 0, 1, 1});
    glm::vec4 Project(glm::vec2 point) const { return mMatrix[0] * point.x + mMatrix[1] * point.y + mMatrix[3]; }

    DrawContext& mContext;
    std::span<Renderer* const> mWaiting;
    glm::mat4 mMatrix{1};
    float mPixelsPerUnit = 1;
    /// Left, bottom, right and top, from -1 to 1 over the camera's rectangle.
    glm::vec4 mClip{-1, -1, 1, 1};
};
