// The full-screen passes behind the camera effects.
#pragma once

#include <memory>

#include "platform/core/maths.h"
#include "platform/render/gpu.h"

/// Reworks what has been drawn into a viewport. The costly passes run on smaller copies.
class PostProcessor {
public:
    PostProcessor();

    void SetViewport(const Viewport& viewport) { mViewport = viewport; }
    void Blur(int passes);
    void BlurTowards(Vector2 focus, float weight);
    void ShadeCorners(Color color);

    int drawCalls = 0;

private:
    using Scratch = std::unique_ptr<RenderTarget>;

    static RenderTarget& Sized(Scratch& scratch, glm::ivec2 size);
    /// Covers the target with the program's output.
    void Run(const GpuProgram& program, Vector4 values, const RenderTarget* source, const Viewport& target);

    GpuProgram mBlur, mRadialBlur, mVignette;
    Scratch mHalf[2], mSmall[2];
    Viewport mViewport;
};
