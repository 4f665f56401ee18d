/*
 * Paints a picture by going through the cameras in turn, either into the window or into a hidden
 * target of the screen's size. The public calls reach one shared painter, which is made after the
 * GL context and keeps its buffers from picture to picture. For each camera it runs the effects
 * behind, the sorted renderers and widgets, the debug lines of a main camera, and then the effects
 * in front. The counters restart with each picture, so they describe the last one.
 */
#include "platform/render/graphics.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <limits>

#include "platform/render/camera.h"
#include "platform/render/camera_effects.h"
#include "platform/render/draw_context.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/post_processor.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/ui/draw_widgets.h"

namespace {

/// What the interface is laid out on.
constexpr Vector2 kLayoutSize{1920, 1080};

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Without a light for the camera's layers the defaults of Lighting stay, and the scene colour
// tints those just the same.
Lighting LightingFor(const Camera& camera) {
    Lighting lighting;
    if (const Light* light = Light::ForLayers(camera.cullingMask)) {
        // The light shines along its object's forward axis, so the way towards it is the opposite.
        lighting.towardLight = -light->Object()->Forward();
        lighting.color = Rgb(light->color) * light->intensity;
        lighting.ambient = Rgb(light->ambient);
    }
    const Vector3 sceneColor = Rgb(Shader::GlobalColor("_SceneColor"));
    lighting.color *= sceneColor;
    lighting.ambient *= sceneColor;
    lighting.rimColor = Rgb(Shader::GlobalColor("_RimColor", kBlack)) * Shader::GlobalFloat("_RimRate", 1);
    lighting.rimPower = Shader::GlobalFloat("_RimPower", 3);
    lighting.stageBrightness = Shader::GlobalFloat("_GlobalBrightness", 1);
    return lighting;
}

// Reaches only as far as the scissor of the viewport bound last, and leaves depth alone.
void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Holds everything that lives in the GL context.
class FramePainter {
public:
    /// `screen` is the part of the surface between the bars.
    void Draw(const Viewport& surface, const Viewport& screen) {
        mStream.drawCalls = mStream.triangles = mProcessor.drawCalls = 0;
        const Vector2 scale = Vector2(screen.size) / kLayoutSize;
        // The smaller ratio counts, so that the layout fits both ways: a screen of 960 by 1080
        // gives 0.5 and 1, and 0.5 is used.
        mAtlas.BeginFrame(std::min(scale.x, scale.y));
        surface.Bind();
        // Blackens the bars, and whatever part of the screen no camera covers.
        Clear(kBlack);
        // The size is read again at each step and no iterator is held, so the loop copes with a
        // list that changes its length.
        for (size_t i = 0; i < Camera::All().size(); ++i) DrawCamera(*Camera::All()[i], screen);
    }

    // The target is replaced only when the screen's size has changed, so a second call finds the
    // picture that was just drawn. Capture relies on that.
    Viewport HiddenSurface() {
        if (!mHidden || mHidden->Texture().Size() != Screen::Size()) {
            mHidden = std::make_unique<RenderTarget>(Screen::Size(), true);
        }
        return mHidden->Whole();
    }

    int DrawCalls() const { return mStream.drawCalls + mProcessor.drawCalls; }
    int Triangles() const { return mStream.triangles; }

private:
    struct Entry {
        // Compared from left to right: queue, sorting order, opaque before blended, depth, and
        // last the serial, which keeps equal ones in a steady order.
        std::tuple<int, int, bool, float, uint64_t> order;
        Renderer* renderer;
    };

    void DrawCamera(const Camera& camera, const Viewport& screen) {
        const Rect& part = camera.viewport;
        const Vector2 pixels = screen.size;
        // The camera's viewport is in fractions of the screen. Adding a half before the cut to
        // integers rounds: 0.25 of 1281 pixels is 320.25 and becomes 320.
        const Viewport viewport{screen.framebuffer, screen.corner + glm::ivec2(Vector2(part.x, part.y) * pixels + 0.5f),
                                Vector2(part.width, part.height) * pixels + 0.5f};
        if (viewport.size.x <= 0 || viewport.size.y <= 0) return;
        ApplyEffects(camera, viewport, true);

        const Quaternion rotation = camera.Object()->Rotation();
        DrawContext context{mStream,
                            mAtlas,
                            camera.ViewProjection(),
                            rotation * kRight,
                            rotation * kUp,
                            rotation * kForward,
                            camera.PixelRect(),
                            viewport.size,
                            LightingFor(camera)};
        SortRenderers(camera, context.forward);
        // Bound after the effects behind, so that the scene does not go to a framebuffer that they
        // may have left bound.
        viewport.Bind();
        // Alpha is only a switch here: at 0 the pictures of earlier cameras stay visible, and
        // above 0 the clear is fully opaque.
        if (camera.background.a > 0) Clear(camera.background);
        mStream.BeginView(context.viewProjection, context.forward, context.lighting);
        QuadBatch batch(context, mSorted);
        DrawWidgets(camera, batch);
        batch.DrawRenderersBelow(std::numeric_limits<int>::max());
        if (camera.main) DebugLines::Draw(context);
        // What still waits in the stream has to be drawn before the effects in front run.
        mStream.Flush();
        ApplyEffects(camera, viewport, false);
    }

    void SortRenderers(const Camera& camera, Vector3 forward) {
        mEntries.clear();
        for (Renderer* renderer : Renderer::All()) {
            if (!camera.Sees(renderer->Object()->Layer())) continue;
            const int queue = renderer->RenderQueue();
            // The camera's own position is left out, since it would shift all distances alike and
            // not change their order.
            const float distance = glm::dot(renderer->Object()->Position(), forward);
            // A NaN has no place in an ordering, and sorting with one is undefined.
            if (!std::isfinite(distance)) continue;
            const bool blended = renderer->IsBlended();
            // Opaque ones go near to far, blended ones far to near: distances 2 and 5 sort as 2, 5
            // when opaque and as -5, -2 when blended.
            const float turn = blended ? -distance : distance;
            mEntries.push_back({{queue, renderer->SortingOrder(), blended, turn, renderer->Serial()}, renderer});
        }
        std::ranges::sort(mEntries, {}, &Entry::order);
        mSorted.clear();
        for (const Entry& entry : mEntries) mSorted.push_back(entry.renderer);
    }

    void ApplyEffects(const Camera& camera, const Viewport& viewport, bool behind) {
        mProcessor.SetViewport(viewport);
        for (const CameraEffect* effect : CameraEffect::All()) {
            if (effect->behind == behind && effect->Affects(camera)) effect->Apply(mProcessor);
        }
    }

    VertexStream mStream;
    // Takes a reference to the stream, which must therefore be declared above it.
    Atlas mAtlas{mStream};
    PostProcessor mProcessor;
    std::unique_ptr<RenderTarget> mHidden;
    std::vector<Entry> mEntries;
    std::vector<Renderer*> mSorted;
};

/// It lasts as long as the context, which is as long as the process.
FramePainter& Painter() {
    Window::EnsureContext();
    // Made once and never deleted, so no GL call runs while the process exits. If making it
    // throws, the next call tries again.
    static auto& painter = *new FramePainter;
    return painter;
}

}  // namespace

void Graphics::DrawToWindow() {
    const glm::ivec2 size = Window::PixelSize();
    const glm::ivec4 box = Window::Letterbox(size);
    // Framebuffer 0 is the window's own. The bars are what the surface has beyond the box.
    Painter().Draw({0, {0, 0}, size}, {0, {box.x, box.y}, {box.z, box.w}});
    Window::Present();
}

void Graphics::DrawHidden() {
    const Viewport surface = Painter().HiddenSurface();
    Painter().Draw(surface, surface);
    glFinish();
}

Bitmap Graphics::Capture() {
    DrawHidden();
    return Painter().HiddenSurface().Read();
}

// Asking for a count starts GL too, if no picture has done so yet.
int Graphics::DrawCalls() {
    return Painter().DrawCalls();
}

int Graphics::Triangles() {
    return Painter().Triangles();
}
