/*
 * Applies blurs and corner shading to a viewport that has already been drawn. The blurs copy the
 * picture into smaller scratch targets, pass it back and forth between two of them through Run,
 * and copy the result back; the corner shading blends straight over the viewport. SetViewport has
 * to come before the effects, and the scratch targets are kept between calls.
 */
#include "platform/render/post_processor.h"

#include <GLES3/gl3.h>

namespace {

/// Blurring works at this height whatever the window's, so that it always looks the same.
constexpr int kBlurHeight = 180;
constexpr float kRadialReach = 0.12f;

// Vertex numbers 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3): one triangle that
// covers the view without a vertex buffer, with uv from 0 to 1 over the visible part.
constexpr const char* kCoverSource = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// The weights add up to 1 (0.294 + 2 * 0.353), so repeated passes do not change the brightness.
constexpr const char* kBlurSource = R"(
uniform sampler2D picture;
uniform vec4 values;
in vec2 uv;
out vec4 result;
void main() {
    result = texture(picture, uv) * 0.294 + (texture(picture, uv + values.xy) + texture(picture, uv - values.xy)) * 0.353;
})";

constexpr const char* kRadialBlurSource = R"(
uniform sampler2D picture;
uniform vec4 values;
in vec2 uv;
out vec4 result;
void main() {
    vec2 stride = (values.xy - uv) * values.z;
    result = (texture(picture, uv) + texture(picture, uv + stride) + texture(picture, uv + stride * 2.0) +
              texture(picture, uv + stride * 3.0)) * 0.25;
})";

// Works on the squared distance from the centre: nothing below 0.08, about 0.36 at the middle of
// an edge (0.25) and full strength in a corner (0.5).
constexpr const char* kVignetteSource = R"(
uniform vec4 values;
in vec2 uv;
out vec4 result;
void main() {
    vec2 away = uv - 0.5;
    result = values * smoothstep(0.08, 0.5, dot(away, away));
})";

}  // namespace

PostProcessor::PostProcessor()
    : mBlur(kCoverSource, kBlurSource),
      mRadialBlur(kCoverSource, kRadialBlurSource),
      mVignette(kCoverSource, kVignetteSource) {}

RenderTarget& PostProcessor::Sized(Scratch& scratch, glm::ivec2 size) {
    // Halving a viewport one pixel wide gives 0, hence the minimum.
    size = glm::max(size, 1);
    if (!scratch || scratch->Texture().Size() != size) scratch = std::make_unique<RenderTarget>(size, false);
    return *scratch;
}

void PostProcessor::Run(const GpuProgram& program, Vector4 values, const RenderTarget* source, const Viewport& target) {
    target.Bind();
    program.Use();
    program.Set("values", values);
    if (source) glBindTexture(GL_TEXTURE_2D, source->Texture().Handle());
    // With a source the output replaces the target; without one it is blended over what is there,
    // and must have its colour premultiplied by alpha.
    source ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
}

void PostProcessor::Blur(int passes) {
    // Multiplying before the integer division keeps the proportions: 1920 by 1080 gives 320 by
    // 180.
    const glm::ivec2 size(kBlurHeight * mViewport.size.x / mViewport.size.y, kBlurHeight);
    const RenderTarget& half = Sized(mHalf[0], mViewport.size / 2);
    const RenderTarget &first = Sized(mSmall[0], size), &second = Sized(mSmall[1], size);
    mViewport.CopyTo(half.Whole());
    half.Whole().CopyTo(first.Whole());
    // Four thirds of a texel lies between two texels, so a linearly filtered read takes in both.
    const Vector2 stride = 4.f / 3 / Vector2(first.Texture().Size());
    for (int pass = 0; pass < passes; ++pass) {
        Run(mBlur, {stride.x, 0, 0, 0}, &first, second.Whole());
        // Each pass ends in `first`, so the copy back holds for any number of passes; zero still
        // softens the picture by shrinking it.
        Run(mBlur, {0, stride.y, 0, 0}, &second, first.Whole());
    }
    first.Whole().CopyTo(mViewport);
}

void PostProcessor::BlurTowards(Vector2 focus, float weight) {
    if (weight <= 0) return;
    const RenderTarget &first = Sized(mHalf[0], mViewport.size / 2), &second = Sized(mHalf[1], mViewport.size / 2);
    mViewport.CopyTo(first.Whole());
    // Four fine samples, and then four coarse ones of those, make sixteen.
    Run(mRadialBlur, {focus, weight * kRadialReach / 16, 0}, &first, second.Whole());
    // At full weight the strides are 0.0075 and then 0.03 of the way to the focus. Going back into
    // `first` avoids reading the texture being written.
    Run(mRadialBlur, {focus, weight * kRadialReach / 4, 0}, &second, first.Whole());
    first.Whole().CopyTo(mViewport);
}

void PostProcessor::ShadeCorners(Color color) {
    Run(mVignette, Vector4(color.r, color.g, color.b, 1) * color.a, nullptr, mViewport);
}
