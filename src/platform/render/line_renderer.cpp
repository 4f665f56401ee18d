/*
 * Draws lines, trails and debug lines as flat strips that are turned towards the camera. A trail
 * is a line whose points are rewritten in each late update from where its object has been, newest
 * first. Debug lines wait in one shared list until their time is over, and are drawn with a fixed
 * width in pixels.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/draw_context.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(TrailRenderer);

namespace {

constexpr float kDebugLinePixels = 2;

struct DebugLine {
    Vector3 from, to;
    Color color;
    int64_t frame;
    double until;
};

std::vector<DebugLine> debugLines;

void DropOldDebugLines() {
    // A line lasts at least through the frame it was added in, so one of zero seconds is still
    // drawn once.
    std::erase_if(debugLines,
                  [](const DebugLine& line) { return line.frame != Time::Frame() && line.until <= Time::Now(); });
}

/// At right angles to the line as the camera sees it, of length one; zero for a line that points at the camera.
Vector3 Across(Vector3 along, const DrawContext& context) {
    const Vector3 across = glm::cross(context.forward, along);
    // The lower bound avoids dividing by zero, and a zero vector stays zero, so such a line has no
    // width.
    return across / std::max(glm::length(across), 1e-20f);
}

}  // namespace

void LineRenderer::Draw(DrawContext& context) {
    if (points.size() < 2) return;
    const Paint paint = MaterialPaint(context);
    const float halfWidth = width * std::abs(Object()->WorldScale().x) / 2;
    const size_t last = points.size() - 1;
    const auto at = [&](size_t i) { return worldSpace ? points[i] : Object()->LocalToWorld(points[i]); };
    const float pixels = 2 * halfWidth * context.PixelsPerUnit(context.Project(at(0)));
    // The image's height runs across the line, so the scale is the line's width in pixels over
    // that height: 32 pixels with an image 64 high ask for 0.5. It is measured at the first point
    // and serves the whole line.
    const AtlasRegion& region = context.atlas.ForImage(Texture(), pixels / Texture().Size().y);
    context.stream.Use({.texture = region.texture, .depth = DepthMode::Test}, Shading::Textured);

    std::array<Vertex, 4> quad{};
    for (size_t i = 0; i <= last; ++i) {
        // Goes by the number of points and not by length: the second of five is at 0.25 wherever
        // it lies. With two points or more, last is never zero.
        const float t = static_cast<float>(i) / static_cast<float>(last);
        // The direction runs from the previous point to the next, so the two pieces that meet at a
        // point share one edge and leave no gap. The ends have just one neighbour and use the
        // point itself instead.
        const Vector3 side =
            Across(at(std::min(i + 1, last)) - at(i > 0 ? i - 1 : 0), context) * halfWidth * Lerp(1, endWidth, t);
        const auto shade = Premultiply(Lerp(paint.color, paint.color * endColor, t), paint.additive);
        // The pair from the step before moves to the outer places and the new pair goes between
        // them, which gives the corners in order round the quad.
        quad = {quad[1], Vertex{context.Project(at(i) - side), region.Uv({t, 0}), shade},
                Vertex{context.Project(at(i) + side), region.Uv({t, 1}), shade}, quad[2]};
        // The first step has no pair before it and only fills the quad.
        if (i > 0) context.stream.AddFan(quad);
    }
}

TrailRenderer::TrailRenderer() {
    // The points are places the object has left, so they must not move along with it. The oldest
    // is last, where the line thins to nothing and fades out.
    worldSpace = true;
    endWidth = 0;
    endColor = kWhite.WithAlpha(0);
}

void TrailRenderer::Clear() {
    points.clear();
    // Ages and points belong together by index, so both are emptied at once.
    mAges.clear();
}

void TrailRenderer::OnEnable() {
    LineRenderer::OnEnable();
    // Otherwise a strip would join the old place to the one where the object reappears.
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    for (float& age : mAges) age += Time::Delta();
    while (!mAges.empty() && mAges.back() > time) mAges.pop_back();
    // The oldest are at the back of both lists, so cutting the points to the number of ages drops
    // the same ones.
    points.resize(mAges.size());
    const Vector3 position = Object()->Position();
    // An object at rest adds no points while the old ones go on ageing, so its trail shrinks away.
    if (!emitting || (!points.empty() && points.front() == position)) return;
    points.insert(points.begin(), position);
    mAges.insert(mAges.begin(), 0);
}

void DebugLines::Add(Vector3 from, Vector3 to, Color color, float seconds) {
    // Clears at most once per frame however many lines are added, and keeps the list from growing
    // when nothing draws it.
    if (!debugLines.empty() && debugLines.back().frame != Time::Frame()) DropOldDebugLines();
    debugLines.push_back({from, to, color, Time::Frame(), Time::Now() + seconds});
}

void DebugLines::Draw(DrawContext& context) {
    DropOldDebugLines();
    const AtlasRegion& white = context.atlas.White();
    for (const DebugLine& line : debugLines) {
        // Half the width to each side, turned from pixels into units at the line's start: with 50
        // pixels to a unit, 0.02 units each way.
        const Vector3 side = Across(line.to - line.from, context) * kDebugLinePixels / 2.f /
                             context.PixelsPerUnit(context.Project(line.from));
        const auto corner = [&](Vector3 point) {
            return Vertex{context.Project(point), white.uvBottomLeft, Premultiply(line.color, false)};
        };
        context.stream.Use({.texture = white.texture}, Shading::Solid);
        context.stream.AddFan(std::array{corner(line.from - side), corner(line.to - side), corner(line.to + side),
                                         corner(line.from + side)});
    }
}
