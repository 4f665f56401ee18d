// The one road by which triangles reach GL.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <span>
#include <vector>

#include "platform/core/maths.h"
#include "platform/render/gpu.h"

/// Projected and lit beforehand, so that things of any place and material can share a draw call.
struct Vertex {
    static constexpr uint8_t kNormalBrightness = 64;

    glm::vec4 position;
    glm::vec2 uv;
    /// Premultiplied by alpha; a colour without alpha is added to the picture.
    glm::u8vec4 color;
    /// Grey, brightness, white flash, and how whole a dissolving surface still is (gone below half).
    glm::u8vec4 look{0, kNormalBrightness, 0, 255};
};

inline uint8_t ToByte(float fraction) {
    return fraction > 0 ? static_cast<uint8_t>(fraction < 1 ? fraction * 255 + 0.5f : 255) : 0;
}

inline glm::u8vec4 Premultiply(Color color, bool additive) {
    return {ToByte(color.r * color.a), ToByte(color.g * color.a), ToByte(color.b * color.a),
            additive ? 0 : ToByte(color.a)};
}

enum class DepthMode { Ignore, Test, TestAndWrite };

/// What triangles must have in common to share a draw call.
struct DrawState {
    unsigned texture = 0;
    DepthMode depth = DepthMode::Ignore;
    bool blend = true;
    bool dissolve = false;
    Color firstEdge = {};
    Color secondEdge = {};

    bool operator==(const DrawState&) const = default;
};

/// Each does what the one before it does, and more. A draw call takes the cheapest that serves all its triangles.
enum class Shading { Solid, Textured, Adjusted };

/// Gathers triangles and draws them when the state changes.
class VertexStream {
public:
    VertexStream();

    /// What was drawn until now hides nothing that follows.
    void BeginView() { mHasSolids = mDepthCleared = false; }
    /// Call before adding triangles.
    void Use(DrawState state, Shading shading);
    /// A convex polygon.
    void AddFan(std::span<const Vertex> corners);
    /// Only the triangles that face the viewer: those that run anticlockwise, or clockwise when `mirrored`.
    void AddFrontFaces(std::span<const Vertex> vertices, std::span<const uint16_t> indices, bool mirrored);
    void Flush();

    int drawCalls = 0;

private:
    GpuProgram mSolid;
    GpuProgram mTextured;
    GpuProgram mAdjusted;
    GpuProgram mDissolving;
    DrawState mState;
    bool mHasSolids = false, mDepthCleared = false;
    Shading mShading = Shading::Solid;
    std::vector<Vertex> mVertices;
    std::vector<uint32_t> mIndices;
};
