/*
 * Draws an object's primitive shape with its material. `Draw` picks a level of detail from the
 * size on the screen, then a texture region and a draw state, and then takes one of two ways:
 * solid shapes go out as a shared GPU mesh with one `MeshInstance`, flat ones as vertices shaded
 * here. `SurfacePainter` serves both, so `Shade` and `Instance` must keep to the same rules of
 * colour, light and dissolving. `ChooseSegments` has to run before `FlatMesh` or `KeptMesh`, as it
 * writes the recipe that they build from.
 */
#include "platform/render/mesh_renderer.h"

#include <cmath>
#include <numbers>

#include "platform/render/draw_context.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(MeshRenderer);

namespace {

using Look = Shader::Look;

constexpr float kHitFlash = 0.45f;
constexpr Color kGhost{0.6f, 0.8f, 1, 0.45f};
constexpr float kGhostliness = 0.6f;
constexpr Color kFirstEdge{1, 0.9f, 0.5f, 1}, kSecondEdge{1, 0.35f, 0.1f, 1};

/// Smooth blotches from 0 to 1.
float Blotches(Vector3 point) {
    point *= 7;
    // The two sines add up to between -2 and 2, so the result stays within 0 and 1.
    return 0.5f + 0.25f * (std::sin(point.x + 2 * std::sin(point.y)) + std::sin(point.z * 1.3f + point.y * 1.7f));
}

/// Turns the points of a mesh into lit vertices, for one material.
class SurfacePainter {
public:
    // `mLit` reads `mShader`, so `mShader` must stay declared before it. The context is held by
    // reference and has to outlive the painter.
    SurfacePainter(const Material& material, const Paint& paint, const DrawContext& context, bool flat)
        : mShader(material.GetShader()), mContext(context), mPaint(paint), mLit(mShader.lit && !flat) {
        if (mShader.look == Look::Hit) mFlash = material.GetFloat("_FlashAmount", kHitFlash);
        if (mShader.look == Look::Hide) {
            // Without a "_Color" the ghost's own alpha thins the paint, so an opaque one ends at
            // 0.45. With one, the paint's alpha stays as it came. The blend below changes only
            // red, green and blue.
            const float alpha = mPaint.color.a * (material.Has("_Color") ? 1 : kGhost.a);
            mPaint.color = Lerp(mPaint.color, material.GetColor("_Color", kGhost), kGhostliness).WithAlpha(alpha);
        }
        mAmount = Clamp01(material.GetFloat("_DissolveAmount"));
        mFloor = material.GetVector("_DissolvePos").y;
        mRange = material.GetFloat("_DissolveRange");
        // `Wholeness` divides by the range.
        if (mRange == 0) mRange = kDefaultRange;
    }

    bool Dissolves() const {
        return mAmount > 0 && (mShader.look == Look::Dissolve || mShader.look == Look::DissolveByHeight);
    }
    bool IsGone() const { return mPaint.color.a <= 0 || (Dissolves() && mAmount >= 1); }
    // A brightness below 1 does not count, because it is simply multiplied into the colour. Only
    // the part above 1 needs the adjusting shading.
    bool IsAdjusted() const { return mPaint.grey > 0 || mPaint.brightness > 1 || mFlash > 0; }

    void Shade(Vertex& vertex, Vector3 world, Vector3 normal) const {
        Vector3 rgb(mPaint.color.r, mPaint.color.g, mPaint.color.b);
        if (mLit) rgb = Light(rgb, normal);
        // Brightness is split in two: 0.5 halves the colour here and leaves the look at its normal
        // brightness, while 1.5 leaves the colour alone and goes into the look. `Instance` splits
        // it likewise.
        rgb *= std::min(mPaint.brightness, 1.f);
        vertex.color = Premultiply({rgb.r, rgb.g, rgb.b, mPaint.color.a}, mPaint.additive);
        vertex.look = {ToByte(mPaint.grey), ToByte(std::max(mPaint.brightness, 1.f) * Vertex::kNormalBrightness / 255),
                       ToByte(mFlash), Dissolves() ? ToByte(Wholeness(world)) : 255};
    }

    /// What GL needs to shade a kept mesh so.
    MeshInstance Instance(const Matrix4& world) const {
        const glm::mat3 axes(world);
        const bool mirrored = glm::determinant(axes) < 0;
        // Darkening and premultiplied alpha in one factor. The rim gets it too, since `Shade` adds
        // the rim to the colour before both steps.
        const float dim = std::min(mPaint.brightness, 1.f) * mPaint.color.a;
        const bool rim = !mShader.stage && mContext.lighting.rimColor != kZero;
        // The columns of the transposed matrix are the rows of the world matrix. The fourth is
        // always 0, 0, 0, 1 for a placement and is not passed on.
        const glm::mat4 rows = glm::transpose(world);
        return {.rows = {rows[0], rows[1], rows[2]},
                .normals = glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                                     glm::cross(axes[0], axes[1])) *
                           (mirrored ? -1.f : 1.f),
                .color = {mPaint.color.r * dim, mPaint.color.g * dim, mPaint.color.b * dim,
                          mPaint.additive ? 0 : mPaint.color.a},
                .grey = mPaint.grey,
                .brightness = std::max(mPaint.brightness, 1.f),
                .flash = mFlash,
                .rimScale = dim,
                .dissolveAmount = mAmount,
                .dissolveFloor = mFloor,
                .dissolveRange = mRange,
                .dissolve = static_cast<float>(!Dissolves()                     ? MeshInstance::Whole
                                               : mShader.look == Look::Dissolve ? MeshInstance::InBlotches
                                                                                : MeshInstance::FromTheTop),
                .lighting = static_cast<float>(!mLit ? MeshInstance::Unlit
                                               : rim ? MeshInstance::LitWithRim
                                                     : MeshInstance::Lit)};
    }

private:
    static constexpr float kDefaultRange = 2;

    Vector3 Light(Vector3 rgb, Vector3 normal) const {
        // The normal must have length 1. A surface at right angles to the light still gets 0.25 /
        // 1.25 = 0.2 of it, and the light ends where the dot product reaches -0.25. The ambient
        // factor runs from 1 for a normal straight up to 0.7 for one straight down.
        const Lighting& light = mContext.lighting;
        // The light wraps a little round the sides, and the ambient light is stronger from above.
        const float direct = Clamp01((glm::dot(normal, light.towardLight) + 0.25f) / 1.25f);
        rgb *= light.ambient * (0.85f + 0.15f * normal.y) + light.color * direct;
        if (mShader.stage || light.rimColor == kZero) return rgb;
        // A normal that points back at the camera gives 0 and one at right angles to the view
        // gives 1, so the rim gathers at the outline.
        return rgb + light.rimColor * std::pow(Clamp01(1 + glm::dot(normal, mContext.forward)), light.rimPower);
    }

    /// Runs from above 1 to below the fragment shader's threshold as the amount goes from 0 to 1.
    float Wholeness(Vector3 world) const {
        // By height, the floor lasts longest and whatever is a full range above it goes first.
        // With floor 0, range 2 and amount 0.5, a point at height 2 gets 0.95 - 1.075 = -0.125 and
        // one at height 0 gets 1.375.
        const float lasts = mShader.look == Look::Dissolve ? Blotches(world) : 1 - Clamp01((world.y - mFloor) / mRange);
        return 0.95f + lasts * 1.5f - mAmount * 2.15f;
    }

    const Shader& mShader;
    const DrawContext& mContext;
    Paint mPaint;
    bool mLit;
    float mFlash = 0, mAmount = 0, mFloor = 0, mRange = 0;
};

}  // namespace

// A flat shape with an image counts as blended even at full alpha, as the image may have clear
// parts. The renderer's colour and the material's multiply, so either can make the shape
// translucent.
bool MeshRenderer::IsBlended() {
    const Material& material = *SharedMaterial();
    return (IsFlat() && material.MainTexture()) || color.a * material.GetColor("_Color").a < 1 ||
           material.GetShader().additive || material.GetShader().look == Look::Hide;
}

Matrix4 MeshRenderer::Placement(const DrawContext& context) const {
    const Matrix4& world = Object()->WorldMatrix();
    if (shape != Shape::Billboard) return world;
    const Vector3 scale = Object()->WorldScale();
    // Of the object's own rotation a billboard keeps only the local z angle, as a roll in the
    // plane of the screen. At 90 degrees its right side points along the camera's up.
    const float roll = glm::radians(Object()->LocalEuler().z);
    const Vector3 right = context.right * std::cos(roll) + context.up * std::sin(roll);
    return {Vector4(right * scale.x, 0), Vector4(glm::cross(context.forward, right) * scale.y, 0),
            Vector4(context.forward, 0), world[3]};
}

// True for shapes that look the same whether built at their size or built at size 1 and scaled. A
// bevel, a rounded edge or the tube of a torus would be distorted by scaling, so those are built
// for their exact size.
bool MeshRenderer::Stretches() const {
    const bool sharp = radius <= 0;
    return shape == Shape::Box || shape == Shape::Sphere ||
           (sharp && (shape == Shape::Cylinder || shape == Shape::Cone || shape == Shape::HexPrism));
}

int MeshRenderer::SegmentsFor(float pixels) {
    // The outline strays from a true circle by no more than two pixels, and no straight stretch of it is long enough
    // to catch the eye.
    constexpr float kStray = 2, kLongestSide = 20;
    for (const int segments : {6, 8, 12, 16, 24}) {
        const float half = std::numbers::pi_v<float> / static_cast<float>(segments);
        // `pixels` is the diameter. At 100 pixels, 12 sides would each be about 26 pixels long,
        // while 16 are under 20 and stray by about 1, so the answer is 16.
        if (pixels / 2 * (1 - std::cos(half)) <= kStray && pixels * half <= kLongestSide) return segments;
    }
    return 40;
}

void MeshRenderer::ChooseSegments(float pixels) {
    // Finer as soon as it grows, but coarser only once it is well below the size, so that what pulses is not built
    // again in every frame.
    const int finer = SegmentsFor(pixels), coarser = SegmentsFor(pixels * 1.25f);
    // At 16 segments, a shape that shrinks to 70 pixels keeps them, because 87.5 pixels still ask
    // for 16. At 60 it drops to 12.
    if (finer > mSegments || coarser < mSegments) mSegments = finer > mSegments ? finer : coarser;
    const bool anySides = shape == Shape::Box || shape == Shape::HexPrism;
    // Shapes that stretch leave their size out of the recipe, so that renderers of all sizes share
    // one mesh. Boxes and hex prisms also leave out the segments, which do not affect them.
    mRecipe = Stretches() ? Recipe{shape, kOne, 0, anySides ? 0 : mSegments} : Recipe{shape, size, radius, mSegments};
}

const Mesh& MeshRenderer::FlatMesh() {
    // Stores the new recipe while comparing the old one. The test for no points covers the first
    // use, when the recipes might already be equal.
    if (std::exchange(mBuilt, mRecipe) != mRecipe || mMesh.points.empty()) {
        mMesh = Mesh::Build(shape, mRecipe.size, mRecipe.radius, mRecipe.segments);
    }
    return mMesh;
}

const GpuMesh& MeshRenderer::KeptMesh() {
    // Renderers of one recipe share its buffers; they go when the last of those renderers lets them go.
    static auto& kept = *new std::vector<std::pair<Recipe, std::weak_ptr<const GpuMesh>>>;
    if (mKept && mBuilt == mRecipe) return *mKept;
    mBuilt = mRecipe;
    // Let go before the sweep, so that a mesh which only this renderer still held counts as
    // expired and leaves the list.
    mKept.reset();
    std::erase_if(kept, [](const auto& entry) { return entry.second.expired(); });
    const auto found = std::ranges::find(kept, mRecipe, &std::pair<Recipe, std::weak_ptr<const GpuMesh>>::first);
    if (found != kept.end()) {
        // Expired entries have just been erased, so an entry found here still has its mesh.
        mKept = found->second.lock();
    } else {
        mKept = std::make_shared<const GpuMesh>(Mesh::Build(shape, mRecipe.size, mRecipe.radius, mRecipe.segments));
        kept.emplace_back(mRecipe, mKept);
    }
    return *mKept;
}

void MeshRenderer::Draw(DrawContext& context) {
    const Material& material = *SharedMaterial();
    const SurfacePainter painter(material, MaterialPaint(context), context, IsFlat());
    if (painter.IsGone()) return;

    const Matrix4 placement = Placement(context);
    const glm::mat3 axes(placement);
    const Vector3 pixels = size * Vector3(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])) *
                           context.PixelsPerUnit(context.Project(placement[3]));
    // Round shapes turn about y, so their width and depth decide the detail and their height does
    // not.
    ChooseSegments(std::max(pixels.x, pixels.z));
    const Image& texture = Texture();
    // The image of a solid turned about y lies over it as seen from above, hence z; a flat shape
    // shows its image in x and y.
    const float across = std::max(pixels.x, IsFlat() ? pixels.y : pixels.z);
    const AtlasRegion& region = context.atlas.ForImage(texture, across / std::max(texture.Size().x, texture.Size().y));

    const bool blended = IsBlended();
    // What is blended tests depth but does not write it, so it cannot hide things that are drawn
    // after it and lie behind it.
    DrawState state{.texture = region.texture,
                    .depth = blended ? DepthMode::Test : DepthMode::TestAndWrite,
                    .blend = blended,
                    .dissolve = painter.Dissolves()};
    if (state.dissolve) {
        state.firstEdge = material.GetColor("_FirstColor", kFirstEdge);
        state.secondEdge = material.GetColor("_SecondColor", kSecondEdge);
    }
    context.stream.Use(state, painter.IsAdjusted() ? Shading::Adjusted
                              : region.solid       ? Shading::Solid
                                                   : Shading::Textured);
    const bool mirrored = glm::determinant(axes) < 0;
    if (!IsFlat()) {
        // A stretched mesh was built at size 1 and gets its size here, with the same lower limit
        // as in `Mesh::Build`. The size is positive, so `mirrored` still holds.
        const Matrix4 world = Stretches() ? glm::scale(placement, glm::max(size, 1e-4f)) : placement;
        MeshInstance instance = painter.Instance(world);
        instance.uvBottomLeft = region.uvBottomLeft;
        instance.uvSize = region.uvSize;
        return context.stream.AddMesh(KeptMesh(), instance, mirrored);
    }

    const Mesh& mesh = FlatMesh();
    // The cofactors turn normals rightly under any scale, even one of zero.
    const glm::mat3 normals =
        glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
        (mirrored ? -1.f : 1.f);
    // Shared by all renderers to reuse its memory; the next flat shape overwrites it.
    static std::vector<Vertex> vertices;
    vertices.resize(mesh.points.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Mesh::Point& point = mesh.points[i];
        const Vector3 world = axes * point.position + Vector3(placement[3]);
        const Vector3 normal = normals * point.normal;
        vertices[i].position = context.Project(world);
        vertices[i].uv = region.Uv(point.uv);
        // The lower limit avoids a division by zero when the scale flattens the normal to nothing.
        painter.Shade(vertices[i], world, normal / std::max(glm::length(normal), 1e-20f));
    }
    context.stream.AddFrontFaces(vertices, mesh.indices, mirrored);
}
