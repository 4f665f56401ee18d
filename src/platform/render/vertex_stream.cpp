#include "platform/render/vertex_stream.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kVertexSource = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aLook;
out vec2 uv;
out vec4 color;
out vec4 look;
void main() {
    gl_Position = aPosition;
    uv = aUv;
    color = aColor;
    look = aLook * vec4(1.0, 255.0 / 64.0, 1.0, 1.0);
})";

constexpr const char* kSolidSource = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

constexpr const char* kTexturedSource = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

constexpr const char* kAdjustedSource = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
in vec4 look;
out vec4 result;
void main() {
    vec4 c = texture(picture, uv) * color;
    vec3 toned = mix(c.rgb, vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), look.x);
    result = vec4(toned * look.y + look.z * c.a, c.a);
})";

constexpr const char* kDissolvingSource = R"(
uniform sampler2D picture;
uniform vec4 firstEdge;
uniform vec4 secondEdge;
in vec2 uv;
in vec4 color;
in vec4 look;
out vec4 result;
void main() {
    vec2 p = gl_FragCoord.xy * 0.21;
    float whole = look.w + 0.1 * (sin(p.x + 2.0 * sin(p.y * 0.83)) + sin(p.y * 1.13 + 2.0 * sin(p.x * 0.71)));
    if (whole < 0.5) discard;
    vec4 c = texture(picture, uv) * color;
    vec3 edge = mix(firstEdge.rgb, secondEdge.rgb, smoothstep(0.5, 0.65, whole)) * c.a;
    result = vec4(mix(edge, c.rgb * look.y, smoothstep(0.65, 0.75, whole)), c.a);
})";

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// Positive when the triangle runs anticlockwise on the screen; it holds for corners behind the camera too.
float Winding(const glm::vec4& a, const glm::vec4& b, const glm::vec4& c) {
    return a.x * (b.y * c.w - c.y * b.w) - a.y * (b.x * c.w - c.x * b.w) + a.w * (b.x * c.y - c.x * b.y);
}

}  // namespace

VertexStream::VertexStream()
    : mSolid(kVertexSource, kSolidSource),
      mTextured(kVertexSource, kTexturedSource),
      mAdjusted(kVertexSource, kAdjustedSource),
      mDissolving(kVertexSource, kDissolvingSource) {}

void VertexStream::Use(DrawState state, Shading shading) {
    // Until something solid is drawn there is nothing to hide behind, and particles can join the widgets' draw call.
    if (state.depth == DepthMode::TestAndWrite) mHasSolids = true;
    if (!mHasSolids) state.depth = DepthMode::Ignore;
    if (state != mState) {
        Flush();
        mState = state;
    }
    mShading = std::max(mShading, shading);
}

void VertexStream::AddFan(std::span<const Vertex> corners) {
    const auto first = static_cast<uint32_t>(mVertices.size());
    mVertices.insert(mVertices.end(), corners.begin(), corners.end());
    for (uint32_t i = 2; i < corners.size(); ++i) mIndices.insert(mIndices.end(), {first, first + i - 1, first + i});
}

void VertexStream::AddFrontFaces(std::span<const Vertex> vertices, std::span<const uint16_t> indices, bool mirrored) {
    const auto first = static_cast<uint32_t>(mVertices.size());
    mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint16_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const float winding = Winding(vertices[a].position, vertices[b].position, vertices[c].position);
        if (mirrored ? winding < 0 : winding > 0) mIndices.insert(mIndices.end(), {first + a, first + b, first + c});
    }
}

void VertexStream::Flush() {
    if (!mIndices.empty()) {
        if (mState.dissolve) {
            mDissolving.Use();
            mDissolving.Set("firstEdge", {mState.firstEdge.r, mState.firstEdge.g, mState.firstEdge.b, 1});
            mDissolving.Set("secondEdge", {mState.secondEdge.r, mState.secondEdge.g, mState.secondEdge.b, 1});
        } else {
            (mShading == Shading::Solid ? mSolid : mShading == Shading::Textured ? mTextured : mAdjusted).Use();
        }
        glBindTexture(GL_TEXTURE_2D, mState.texture);
        SetEnabled(GL_BLEND, mState.blend);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        SetEnabled(GL_DEPTH_TEST, mState.depth != DepthMode::Ignore);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(mState.depth == DepthMode::TestAndWrite);
        if (mState.depth == DepthMode::TestAndWrite && !std::exchange(mDepthCleared, true))
            glClear(GL_DEPTH_BUFFER_BIT);

        const Vertex& first = mVertices.front();
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.look);
        for (GLuint attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);
        glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(mVertices.size() - 1),
                            static_cast<GLsizei>(mIndices.size()), GL_UNSIGNED_INT, mIndices.data());
        for (GLuint attribute = 0; attribute < 4; ++attribute) glDisableVertexAttribArray(attribute);
        ++drawCalls;
    }
    mVertices.clear();
    mIndices.clear();
    mShading = Shading::Solid;
}
