/*
 * Turns rectangles, sliced images and glyphs into clipped, coloured fans for the context's stream.
 * The drawing methods reject what lies outside, pick an atlas region at a fitting resolution and
 * hand corners to Add, which projects, cuts and colours them. The matrix, its pixels per unit and
 * the clip are shared state that applies to later calls, so SetTransform and SetClip come before
 * the drawing they affect. DrawRenderersBelow lets waiting renderers draw in between, which keeps
 * the order of widgets and other renderers.
 */
#include "platform/render/quad_batch.h"

#include "platform/render/draw_context.h"
#include "platform/render/renderer.h"

namespace {

constexpr glm::vec4 kWholeView{-1, -1, 1, 1};

/// A quad gains at most one corner for each side that cuts it.
struct Polygon {
    std::array<Vertex, 8> corners;
    size_t count = 0;

    void Add(const Vertex& corner) {
        // Four corners plus one for each of four sides make eight; the check keeps rounding errors
        // from writing past the array.
        if (count < corners.size()) corners[count++] = corner;
    }
};

std::array<glm::vec2, 4> CornersOf(float left, float bottom, float right, float top) {
    return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
}

std::array<glm::vec2, 4> CornersOf(const Rect& rect) {
    return CornersOf(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
}

/// How far inside the left, bottom, right and top side a projected point lies.
glm::vec4 Margins(const glm::vec4& point, const glm::vec4& clip) {
    // Multiplying by w instead of dividing keeps the signs right behind the eye. With a negative
    // w, the left and right margins add up to less than zero, so at least one side cuts such a
    // point away.
    return {point.x - clip[0] * point.w, point.y - clip[1] * point.w, clip[2] * point.w - point.x,
            clip[3] * point.w - point.y};
}

// Walks the edges, keeping corners on the inner side and adding a point wherever an edge crosses.
// It works before the division by w, so texture coordinates stay right in perspective.
Polygon Cut(const Polygon& polygon, const glm::vec4& clip, int side) {
    Polygon result;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float a = Margins(from.position, clip)[side], b = Margins(to.position, clip)[side];
        if (a >= 0) result.Add(from);
        // Strictly opposite signs are required: a corner exactly on the side has been kept already
        // and would otherwise appear twice.
        if (!(a * b < 0)) continue;
        // Margins of 3 and -1 cross at t = 0.75, three quarters of the way along the edge.
        const float t = a / (a - b);
        // The added 0.5 makes the cut to whole colour values round to the nearest. `look` needs no
        // mixing, as Add gives the corners of a quad the same one.
        result.Add({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                    glm::mix(glm::vec4(from.color), glm::vec4(to.color), t) + 0.5f, from.look});
    }
    return result;
}

/// The four lines across one axis of a sliced image: where they are drawn, and where they lie in the image.
struct Slices {
    Slices(float start, float length, float imageLength, float low, float high, float scale, bool flip) {
        // Taken before the swap, since it describes the unflipped image. An image of 32 with
        // borders 8 and 4 gives 0, 0.25, 0.875 and 1; drawn 100 long at scale 1, the lines lie at
        // 0, 8, 96 and 100, or at 0, 4, 92 and 100 when flipped.
        uv = {0, low / imageLength, 1 - high / imageLength, 1};
        if (flip) {
            std::swap(low, high);
            uv = {uv[3], uv[2], uv[1], uv[0]};
        }
        at = {start, start + low * scale, start + length - high * scale, start + length};
    }

    glm::vec4 at;
    glm::vec4 uv;
};

}  // namespace

QuadBatch::QuadBatch(DrawContext& context, std::span<Renderer* const> renderers)
    : mContext(context), mWaiting(renderers) {
    SetTransform(glm::mat4(1));
}

void QuadBatch::SetTransform(const glm::mat4& localToWorld) {
    mMatrix = mContext.viewProjection * localToWorld;
    // The scale is measured at the transform's origin. The lower bound on w keeps it finite when
    // that origin is at or behind the eye.
    const glm::vec2 half = mContext.pixels / (2 * std::max(mMatrix[3].w, 1e-3f));
    mPixelsPerUnit = std::max(glm::length(glm::vec2(mMatrix[0]) * half), glm::length(glm::vec2(mMatrix[1]) * half));
}

void QuadBatch::SetClip(const std::optional<Rect>& screenRect) {
    mClip = kWholeView;
    if (!screenRect) return;
    const Rect& view = mContext.screenRect;
    // In a view 800 wide at x = 0, a rectangle from 200 to 600 becomes -0.5 to 0.5. A new clip
    // replaces the former one; the two are not intersected.
    const glm::vec2 scale = 2.f / glm::vec2(view.width, view.height);
    const glm::vec2 low = glm::vec2(screenRect->x - view.x, screenRect->y - view.y) * scale - 1.f;
    mClip = {low, low + glm::vec2(screenRect->width, screenRect->height) * scale};
}

void QuadBatch::Fill(const Rect& rect, const Paint& paint) {
    Add(mContext.atlas.White(), CornersOf(rect), CornersOf(kWholeImage), paint);
}

void QuadBatch::Draw(const Image& image, const Rect& rect, const Paint& paint, const Rect& uv) {
    const Corners corners = CornersOf(rect);
    if (uv.width == 0 || uv.height == 0 || IsOutside(corners)) return;
    // Sizes are for the whole image: a quarter of its width drawn 50 units wide means 200 for all
    // of it. This division is why empty uv rectangles return above.
    Add(RegionFor(image, {rect.width / uv.width, rect.height / uv.height}), corners, CornersOf(uv), paint);
}

void QuadBatch::DrawSliced(const Image& image, const Rect& rect, const Paint& paint, bool flipX, bool flipY,
                           float borderScale) {
    if (rect.width <= 0 || rect.height <= 0 || IsOutside(CornersOf(rect))) return;
    const SliceBorder& border = image.Border();
    const glm::vec2 borders(border.left + border.right, border.bottom + border.top);
    // Both axes shrink alike, so that round corners stay round.
    const glm::vec2 room = glm::vec2(rect.width, rect.height) / glm::max(borders, 1e-3f);
    // Borders of 20 + 20 in a width of 30 leave room for 0.75, which then applies to both axes.
    const float scale = std::min({borderScale, room.x, room.y});
    const Slices x(rect.x, rect.width, image.Size().x, border.left, border.right, scale, flipX);
    const Slices y(rect.y, rect.height, image.Size().y, border.bottom, border.top, scale, flipY);
    // Without borders the whole image stretches with the rectangle; with them, the corners set the
    // resolution that is needed.
    const glm::vec2 shown = borders == glm::vec2(0) ? glm::vec2(rect.width, rect.height) : image.Size() * borderScale;
    const AtlasRegion& region = RegionFor(image, shown);
    for (int row = 0; row < 3; ++row) {
        // Heights are shares of the full rectangle, so a gradient runs through the three rows
        // instead of restarting in each.
        const float bottom = (y.at[row] - rect.y) / rect.height, top = (y.at[row + 1] - rect.y) / rect.height;
        for (int column = 0; column < 3; ++column) {
            // Cells without area occur where a border is zero or the borders use up the whole
            // length.
            if (top <= bottom || x.at[column + 1] <= x.at[column]) continue;
            if (region.hollow && row == 1 && column == 1) continue;
            Add(region, CornersOf(x.at[column], y.at[row], x.at[column + 1], y.at[row + 1]),
                CornersOf(x.uv[column], y.uv[row], x.uv[column + 1], y.uv[row + 1]), paint, {bottom, bottom, top, top});
        }
    }
}

void QuadBatch::DrawQuad(const Image& image, const Corners& corners, const Corners& uv, glm::vec2 shownSize,
                         const Paint& paint) {
    if (IsOutside(corners)) return;
    // The gradient follows the image's own vertical, so it turns with a rotated quad.
    Add(RegionFor(image, shownSize), corners, uv, paint, {uv[0].y, uv[1].y, uv[2].y, uv[3].y});
}

void QuadBatch::DrawGlyph(Glyph glyph, FontStyle style, glm::vec2 pen, const Paint& paint, float outline) {
    // A generous box around the pen allows rejection before the atlas is asked for the glyph.
    const float reach = style.size * 1.5f + outline;
    if (style.size <= 0 || IsOutside(CornersOf(pen.x - reach, pen.y - reach, pen.x + reach, pen.y + reach))) return;
    const int pixels = mContext.atlas.GlyphPixels(style.size, mPixelsPerUnit);
    // Units per rasterised pixel: a size of 20 rasterised at 40 gives 0.5, and an outline of 2
    // units becomes 4 pixels.
    float unit = style.size / static_cast<float>(pixels);
    const AtlasRegion& region = mContext.atlas.ForGlyph(glyph, style.bold, pixels, outline / unit);
    if (region.texture == 0) return;

    // Upright text at its rasterised size is put on the pixel rows, which keeps it crisp.
    const bool upright = std::abs(mMatrix[0].y) < 1e-7f && mMatrix[0].w == 0 && mMatrix[1].w == 0;
    const float rowsPerUnit = mMatrix[1].y * mContext.pixels.y / 2 / mMatrix[3].w;
    if (upright && std::abs(style.size * rowsPerUnit - static_cast<float>(pixels)) <= 0.51f) {
        const glm::vec4 projected = Project(pen);
        const float row = (projected.y / projected.w + 1) * mContext.pixels.y / 2;
        // A baseline at row 100.3 moves down by 0.3 of a row. The unit then becomes exactly one
        // row per rasterised pixel, so the glyph's rows meet the screen's.
        pen.y += (std::round(row) - row) / rowsPerUnit;
        unit = 1 / rowsPerUnit;
    }

    const glm::vec2 low = pen + region.offset * unit, high = low + region.size * unit;
    // The gradient spans the baseline to 0.8 of the font size, not the glyph's own box, so short
    // and tall letters of a line match. Parts beyond either end are clamped.
    const glm::vec2 height = glm::clamp((glm::vec2(low.y, high.y) - pen.y) / (style.size * 0.8f), 0.f, 1.f);
    Paint used = paint;
    if (Font::IsEmoji(glyph)) {
        // White keeps an emoji's own colours, while the paint's alpha still fades it.
        used.color = Color{1, 1, 1, paint.color.a};
        used.bottomColor.reset();
    }
    Add(region, CornersOf(low.x, low.y, high.x, high.y), CornersOf(kWholeImage), used,
        {height[0], height[0], height[1], height[1]});
}

void QuadBatch::DrawRenderersBelow(int queue) {
    // Stops at the first renderer that is not below `queue`, which relies on their drawing order.
    // Equal queues wait for a later call, and the shrinking span keeps a renderer from being drawn
    // twice.
    while (!mWaiting.empty() && mWaiting.front()->RenderQueue() < queue) {
        mWaiting.front()->Draw(mContext);
        mWaiting = mWaiting.subspan(1);
    }
}

bool QuadBatch::IsOutside(const Corners& corners) const {
    glm::vec4 widest(-1);
    for (const glm::vec2 corner : corners) widest = glm::max(widest, Margins(Project(corner), mClip));
    // Outside means that no corner lies within some one side. A quad passing diagonally by a
    // corner of the clip can still get through, and Add then cuts it to nothing.
    return !(widest[0] > 0 && widest[1] > 0 && widest[2] > 0 && widest[3] > 0);
}

const AtlasRegion& QuadBatch::RegionFor(const Image& image, glm::vec2 shownSize) {
    const glm::vec2 stretch = glm::abs(shownSize) / image.Size();
    // A strip that is stretched far along one axis has no detail along it.
    const float scale = std::min(std::max(stretch.x, stretch.y), 2 * std::min(stretch.x, stretch.y));
    return mContext.atlas.ForImage(image, scale * mPixelsPerUnit);
}

void QuadBatch::Add(const AtlasRegion& region, const Corners& corners, const Corners& uv, const Paint& paint,
                    glm::vec4 heights) {
    const Color bottom = paint.bottomColor.value_or(paint.color);
    if (paint.color.a <= 0 && bottom.a <= 0) return;
    const glm::u8vec4 look(ToByte(paint.grey), ToByte(paint.brightness * Vertex::kNormalBrightness / 255), 0, 255);
    Polygon polygon;
    glm::vec4 narrowest(0);
    for (size_t i = 0; i < corners.size(); ++i) {
        glm::vec4 position = Project(corners[i]);
        // A depth of zero keeps flat things from being cut by the near and far planes.
        position.z = 0;
        const Color color = paint.bottomColor ? Lerp(bottom, paint.color, heights[static_cast<int>(i)]) : bottom;
        polygon.Add({position, region.Uv(uv[i]), Premultiply(color, paint.additive), look});
        narrowest = glm::min(narrowest, Margins(position, mClip));
    }
    for (int side = 0; side < 4; ++side) {
        // Sides that no corner crosses are skipped, so a quad wholly inside the clip is not cut at
        // all.
        if (narrowest[side] < 0) polygon = Cut(polygon, mClip, side);
    }
    if (polygon.count < 3) return;

    // Blending is turned off just for backdrop regions whose paint is opaque at both ends of the
    // gradient and not additive.
    const bool covers = region.backdrop && paint.color.a >= 1 && bottom.a >= 1 && !paint.additive;
    const bool adjusted = look != Vertex{}.look;
    mContext.stream.Use({.texture = region.texture, .blend = !covers}, adjusted       ? Shading::Adjusted
                                                                       : region.solid ? Shading::Solid
                                                                                      : Shading::Textured);
    mContext.stream.AddFan({polygon.corners.data(), polygon.count});
}
