// Lines, trails and debug lines.
#pragma once

#include "platform/render/renderer.h"

/// A band through points that always faces the camera. Its image runs along it.
class LineRenderer : public Renderer {
public:
    void Draw(DrawContext& context) override;

    std::vector<Vector3> points;
    /// Whether the points are in the world or in the object's space. Widths follow the object's scale either way.
    bool worldSpace = false;
    float width = 0.1f;
    /// Multiplies the width at the last point, as `endColor` does the colour.
    float endWidth = 1;
    Color endColor;

    FIELDS(points, worldSpace, width, endWidth, endColor);
};

/// A line that its object leaves behind as it moves.
class TrailRenderer : public LineRenderer {
public:
    TrailRenderer();

    void Clear();
    void OnEnable() override;
    void OnLateUpdate() override;

    /// Seconds for which a point stays.
    float time = 0.3f;
    bool emitting = true;

private:
    /// One for each point; the newest is first.
    std::vector<float> mAges;

    FIELDS(time, emitting);
};

/// Thin lines over the picture, for developers.
class DebugLines {
public:
    /// Shown by the main camera for that many seconds of game time, and in this frame at least.
    static void Add(Vector3 from, Vector3 to, Color color = kWhite, float seconds = 0);
    static void Draw(DrawContext& context);
};
