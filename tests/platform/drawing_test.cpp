/*
 * Draws small scenes and checks the pixels of the captured screen, along with the number of draw
 * calls and triangles. The fixture sets up a screen of 200 by 100 on which one world unit is one
 * pixel, so positions in the tests can be read as pixel coordinates counted from the bottom left.
 * `Sketch` draws quads straight into a batch, while the other tests add renderers, cameras and
 * effects as a game does. Capturing draws the scene as it stands; what depends on game time moves
 * on only through steps.
 */
#include "platform/render/camera.h"
#include "platform/render/camera_effects.h"
#include "platform/render/draw_context.h"
#include "platform/render/graphics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/window.h"
#include "platform/ui/sprite.h"
#include "tests/support/engine_test.h"

namespace {

using Pixel = Bitmap::Pixel;

// `kNothing` is opaque black, the colour of a pixel that nothing has covered.
constexpr Pixel kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kNothing(0, 0, 0, 255);

/// Draws with a batch of its own, as widgets do.
class Sketch : public Renderer {
public:
    void Draw(DrawContext& context) override {
        QuadBatch batch(context, {});
        steps(batch);
    }

    // Must be set before the first capture, since calling an empty `std::function` throws.
    std::function<void(QuadBatch&)> steps;
};

/// Lights a mesh's points on the processor and hands them over projected, as every mesh was once drawn: GL must
/// draw a `MeshRenderer` the same.
class LitOnTheProcessor : public Renderer {
public:
    void Draw(DrawContext& context) override {
        const Mesh mesh = Mesh::Build(shape, size, 0, segments);
        const Matrix4& world = Object()->WorldMatrix();
        const glm::mat3 axes(world);
        const bool mirrored = glm::determinant(axes) < 0;
        // The cross products of the axes turn normals correctly under uneven scale, and need no
        // division by the determinant. Under a mirroring scale they come out pointing inwards,
        // which the factor of -1 below puts right.
        const glm::mat3 normals =
            glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
        const Lighting& light = context.lighting;
        std::vector<Vertex> vertices;
        for (const Mesh::Point& point : mesh.points) {
            const Vector3 normal = glm::normalize(normals * point.normal) * (mirrored ? -1.f : 1.f);
            // Light wraps a little past the edge: a normal at right angles to it still gets 0.25 /
            // 1.25 = 0.2, and darkness starts at a dot product of -0.25.
            const float direct = Clamp01((glm::dot(normal, light.towardLight) + 0.25f) / 1.25f);
            Vector3 rgb = Vector3(color.r, color.g, color.b) *
                          (light.ambient * (0.85f + 0.15f * normal.y) + light.color * direct);
            // A normal that faces the camera has a dot product of -1 with its view direction and
            // gets no rim light; one seen edge-on has 0 and gets the full amount.
            rgb += light.rimColor * std::pow(Clamp01(1 + glm::dot(normal, context.forward)), light.rimPower);
            vertices.push_back({.position = context.Project(world * Vector4(point.position, 1)),
                                .uv = {},
                                .color = Premultiply({rgb.r, rgb.g, rgb.b, color.a}, false)});
        }
        context.stream.Use({.depth = DepthMode::TestAndWrite, .blend = false}, Shading::Solid);
        // Mirroring reverses the winding of the triangles, so the stream must be told which side
        // is the front.
        context.stream.AddFrontFaces(vertices, mesh.indices, mirrored);
    }

    Shape shape = Shape::Sphere;
    Vector3 size{1};
    int segments = 0;
};

/// The screen is 200 by 100 pixels, and the camera sees one unit as one pixel, with the origin at the bottom left.
class Drawing : public EngineTest {
protected:
    static AppOptions SmallScreen() {
        AppOptions options;
        options.width = 200;
        options.height = 100;
        return options;
    }

    Drawing() : EngineTest(SmallScreen()) {
        mCamera = Add<Camera>({100, 50, 0});
        // Half the height of the view: 50 units up and down from the camera at y = 50 fill the 100
        // pixels.
        mCamera->orthographicSize = 50;
    }

    template <class T>
    static Ref<T> Add(Vector3 position = kZero, const Ref<SceneObject>& parent = {}) {
        const Ref<SceneObject> object = SceneObject::Create("Thing", parent);
        object->SetLocalPosition(position);
        return object->AddComponent<T>();
    }

    static Ref<MeshRenderer> AddMesh(Shape shape, Vector3 position, const char* material) {
        const auto mesh = Add<MeshRenderer>(position);
        mesh->shape = shape;
        mesh->size = Vector3(40);
        mesh->SetSharedMaterial(Material::Parse(material));
        return mesh;
    }

    // The bitmap's rows run from the top, while the tests count y from the bottom: y = 0 is row
    // 99.
    static Pixel At(const Bitmap& shot, int x, int y) { return shot.At(x, shot.Size().y - 1 - y); }
    // Captures anew on each call. A test that looks at several pixels of one picture takes a
    // `Bitmap` once and uses the other overload.
    static Pixel At(int x, int y) { return At(Graphics::Capture(), x, y); }

    static int CoveredPixels() {
        const Bitmap shot = Graphics::Capture();
        return static_cast<int>(std::count_if(shot.Data(), shot.Data() + shot.Size().x * shot.Size().y,
                                              [](Pixel p) { return p != kNothing; }));
    }

    Ref<Camera> mCamera;
};

TEST_F(Drawing, ScreenPointsRaysAndPixelsAgreeForBothProjections) {
    mCamera->Object()->SetPosition({0, 60, -60});
    mCamera->Object()->SetEuler({45, 0, 0});
    // The right half of the screen, whose middle is at (150, 50). The camera looks down at the
    // origin, so a point to the right and farther off must land right of and above that middle.
    mCamera->viewport = {0.5f, 0, 0.5f, 1};
    mCamera->farClip = 500;
    const Vector3 point(20, 0, 15);
    AddMesh(Shape::Sphere, point, "Unlit; _Color=#ff0000")->size = Vector3(6);
    for (const bool orthographic : {true, false}) {
        mCamera->orthographic = orthographic;
        const Vector3 screen = mCamera->WorldToScreenPoint(point);
        EXPECT_GT(screen.x, 150);
        EXPECT_GT(screen.y, 50);
        EXPECT_LT(glm::distance(mCamera->ScreenToWorldPoint(screen), point), 1e-3f);
        const Ray ray = mCamera->ScreenPointToRay(screen);
        // Follows the ray down to the height y = 0, on which the point lies.
        EXPECT_LT(glm::distance(ray.PointAt(-ray.origin.y / ray.direction.y), point), 1e-2f);
        EXPECT_EQ(At(static_cast<int>(screen.x), static_cast<int>(screen.y)), kRed);
    }
}

TEST_F(Drawing, BarsFillWhatTheScreenLeavesOfAWindow) {
    // A window of 400 by 400 fits the screen at twice its size, 400 by 200, which leaves 100 above
    // and below. One of 500 by 50 fits it at half size.
    EXPECT_EQ(Window::Letterbox({400, 400}), glm::ivec4(0, 100, 400, 200));
    EXPECT_EQ(Window::Letterbox({500, 50}), glm::ivec4(200, 0, 100, 50));
}

TEST_F(Drawing, ClipsGreyTextAndImagesShareOneDrawCall) {
    Add<Sketch>()->steps = [](QuadBatch& batch) {
        // Covers the pixels from 10 to 29 in both directions, so 9 and 30 stay empty although the
        // fill spans the screen.
        batch.SetClip(Rect{10, 10, 20, 20});
        batch.Fill({0, 0, 200, 100}, {.color = {1, 0, 0, 1}});
        batch.SetClip({});
        batch.Fill({40, 0, 10, 10}, {.color = {1, 0, 0, 1}, .grey = 1, .brightness = 2});
        batch.Draw(*Image::Find("emoji:🐉"), {60, 0, 40, 40}, {});
        batch.DrawGlyph(U'한', {30}, {120, 20}, {}, 2);
        batch.Fill({20, 20, 5, 5}, {.color = {0, 0, 1, 1}, .additive = true});
    };
    const Bitmap shot = Graphics::Capture();
    // Clip, grey, brightness, additive blending and the change from plain fill to picture to glyph
    // must not split the batch.
    EXPECT_EQ(Graphics::DrawCalls(), 1);
    EXPECT_EQ(At(shot, 10, 10), kRed);
    EXPECT_EQ(At(shot, 29, 29), kRed);
    EXPECT_EQ(At(shot, 9, 10), kNothing);
    EXPECT_EQ(At(shot, 29, 30), kNothing);
    // Grey takes red at its weight of 0.299, and the brightness doubles it.
    EXPECT_NEAR(At(shot, 45, 5).b, 2 * 0.299 * 255, 2);
    EXPECT_EQ(At(shot, 22, 22), Pixel(255, 0, 255, 255));
}

TEST_F(Drawing, ASlicedBorderKeepsItsWidthAndFlips) {
    // The left border of 10 holds the red strip of 8. Drawn 200 wide, the strip must stay 8
    // pixels; stretched with the whole picture it would be over 50. Flipped, pixel 6 from the left
    // becomes 193 and pixel 9 becomes 190.
    const ImagePtr image = Image::Decode("frame", R"(<svg width="30" height="30" data-border="10 0 4 0">
        <rect width="30" height="30" fill="#00f"/><rect width="8" height="30" fill="#f00"/></svg>)");
    Add<Sketch>()->steps = [&](QuadBatch& batch) {
        batch.DrawSliced(*image, {0, 0, 200, 40}, {});
        batch.DrawSliced(*image, {0, 50, 200, 40}, {}, true);
    };
    const Bitmap shot = Graphics::Capture();
    EXPECT_EQ(At(shot, 6, 20), kRed);
    EXPECT_EQ(At(shot, 9, 20), kBlue);
    EXPECT_EQ(At(shot, 193, 70), kRed);
    EXPECT_EQ(At(shot, 190, 70), kBlue);
}

TEST_F(Drawing, ARadialFillSweepsClockwiseFromItsStartOverItsShareOfATurn) {
    // A square of 100 round the middle of the screen: a point's place on the clock, seen from (100, 50), is what
    // counts.
    const Ref<Sprite> disc = SceneObject::Create("Disc")->AddComponent<Sprite>();
    disc->sprite = "white";
    disc->size = {100, 100};
    disc->fill = Fill::Radial;
    Add<Sketch>()->steps = [&](QuadBatch& batch) {
        batch.SetTransform(glm::translate(glm::mat4(1), Vector3(100, 50, 0)));
        disc->Draw(batch, {.color = {1, 0, 0, 1}});
    };
    struct Case {
        float start, turns, amount;
        std::vector<glm::ivec2> covered, bare;
    };
    const glm::ivec2 nine{60, 55}, tenThirty{62, 92}, beforeTwelve{95, 96}, afterTwelve{105, 96}, three{140, 45};
    // Start and turns are shares of a full turn, clockwise from twelve o'clock. 0.75 over 0.25 at
    // an amount of 0.5 covers 270 to 315 degrees: `nine`, at about 277, is covered, while
    // `tenThirty`, at about 318, is still bare.
    const Case cases[] = {
        {0, 1, 0.5f, {afterTwelve, three}, {nine, beforeTwelve}},
        // The left quarter of an arc that starts at nine o'clock.
        {0.75f, 0.25f, 0.5f, {nine}, {tenThirty, beforeTwelve, afterTwelve, three}},
        {0.75f, 0.25f, 1, {nine, tenThirty, beforeTwelve}, {afterTwelve, three}},
        // Starting between two eighths, it still takes the corner that it passes.
        {0.8f, 0.2f, 1, {tenThirty, beforeTwelve}, {nine, afterTwelve}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("from {0} over {1} filled {2}", c.start, c.turns, c.amount));
        disc->fillStart = c.start;
        disc->fillTurns = c.turns;
        disc->fillAmount = c.amount;
        const Bitmap shot = Graphics::Capture();
        for (const glm::ivec2 point : c.covered)
            EXPECT_EQ(At(shot, point.x, point.y), kRed) << point.x << "," << point.y;
        for (const glm::ivec2 point : c.bare)
            EXPECT_EQ(At(shot, point.x, point.y), kNothing) << point.x << "," << point.y;
    }
}

TEST_F(Drawing, AFullAtlasStartsAfreshWithoutLosingWhatIsDrawn) {
    std::vector<ImagePtr> images;
    for (int i = 0; i < 200; ++i) {
        images.push_back(Image::Decode(
            "tile", Format(R"(<svg width="99" height="99"><rect width="99" height="99" fill="{0}"/></svg>)",
                           i == 0 ? "#f00" : "#00f")));
    }
    Add<Sketch>()->steps = [&](QuadBatch& batch) {
        // Only the first picture is red, and only it reaches the left 100 pixels. If the atlas
        // were cleared before the quads already queued were drawn, a later blue tile could show in
        // its place.
        for (size_t i = 0; i < images.size(); ++i) batch.Draw(*images[i], {i == 0 ? 0.f : 100.f, 0, 340, 340}, {});
    };
    const Bitmap shot = Graphics::Capture();
    EXPECT_GT(Graphics::DrawCalls(), 1);
    EXPECT_EQ(At(shot, 50, 50), kRed);
    EXPECT_EQ(At(shot, 150, 50), kBlue);
}

TEST_F(Drawing, EveryShapeShowsItsNearSideEvenWhenMirrored) {
    // Stands just behind the middle of the shape. If the near side were dropped and only the far
    // side drawn, this quad would lie in front of it and the pixel would be blue.
    AddMesh(Shape::Quad, {100, 50, 0.5f}, "Unlit; _Color=#0000ff");
    const auto mesh = AddMesh(Shape::Box, {100, 50, 0}, "Unlit; _Color=#ff0000");
    for (const auto& member : EnumTableOf<Shape>().Members()) {
        mesh->shape = static_cast<Shape>(member.value);
        // A negative scale turns the winding of the triangles round, which would swap the near and
        // far sides if the culling did not follow.
        for (const float mirror : {1.f, -1.f}) {
            mesh->Object()->SetLocalScale({mirror, 1, 1});
            EXPECT_EQ(At(100, 50), kRed) << member.name;
        }
    }
}

TEST(Meshes, EveryTriangleHasAnArea) {
    for (const auto& member : EnumTableOf<Shape>().Members()) {
        for (const int segments : {6, 8, 12, 24}) {
            const Mesh mesh = Mesh::Build(static_cast<Shape>(member.value), {1, 1.5f, 1}, 0.2f, segments);
            const auto at = [&](size_t i) { return mesh.points[mesh.indices[i]].position; };
            for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                // Half the length of the cross product of two edges. Triangles that collapse to a
                // line or a point, as can happen at a pole, give zero.
                const float area = glm::length(glm::cross(at(i + 1) - at(i), at(i + 2) - at(i))) / 2;
                ASSERT_GT(area, 1e-6f) << member.name << " with " << segments << " sides, triangle " << i / 3;
            }
        }
    }
}

TEST_F(Drawing, KeptMeshesAreLitAsOnTheProcessor) {
    // Any colour but black, so that the rim light takes part in the comparison.
    Shader::SetGlobalColor("_RimColor", Color{0.2f, 0.3f, 0.4f, 1});
    const auto gpu = AddMesh(Shape::Sphere, {100, 50, 0}, "Lit");
    const auto cpu = gpu->Object()->AddComponent<LitOnTheProcessor>();
    struct Case {
        Shape shape;
        Vector3 size, euler, scale;
        Color color;
    };
    // Between them the cases cover uneven scale, rotation, and mirroring along x and along y,
    // where the normals and the winding are easiest to get wrong.
    for (const Case& c : {Case{Shape::Sphere, Vector3(70), {0, 0, 0}, kOne, kWhite},
                          Case{Shape::Box, {50, 30, 40}, {30, 40, 10}, {1, 1.5f, 0.5f}, Color{1, 0.5f, 0.2f, 1}},
                          Case{Shape::Cylinder, {40, 60, 40}, {-50, 20, 0}, {-1, 1, 1}, Color{0.3f, 0.9f, 0.6f, 1}},
                          Case{Shape::Torus, {80, 30, 80}, {70, 0, 30}, {1, -0.8f, 1}, kWhite}}) {
        gpu->shape = cpu->shape = c.shape;
        gpu->size = cpu->size = c.size;
        gpu->color = cpu->color = c.color;
        gpu->Object()->SetLocalEuler(c.euler);
        gpu->Object()->SetLocalScale(c.scale);
        // The two renderers share one object and would cover each other, so only one is enabled
        // for each capture.
        cpu->SetEnabled(false);
        const Bitmap kept = Graphics::Capture();
        // The mesh must have as many sides as the renderer chooses for this width, or the outlines
        // would differ whatever the lighting does.
        cpu->segments = MeshRenderer::SegmentsFor(std::max(c.size.x * std::abs(c.scale.x), c.size.z * c.scale.z));
        cpu->SetEnabled(true);
        gpu->SetEnabled(false);
        const Bitmap lit = Graphics::Capture();
        gpu->SetEnabled(true);

        int covered = 0, apart = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) {
                const Pixel a = At(kept, x, y), b = At(lit, x, y);
                covered += b != kNothing;
                const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                apart += difference > 2;
            }
        }
        // Two empty pictures would agree as well, so the shape has to be there.
        EXPECT_GT(covered, 1000) << static_cast<int>(c.shape);
        // A pixel counts as different from three levels in a channel on, and fewer than one in a
        // hundred of those covered may be.
        EXPECT_LT(apart, covered / 100) << static_cast<int>(c.shape);
    }
}

TEST_F(Drawing, RoundShapesTakeTheSidesThatTheirSizeOnTheScreenNeeds) {
    const auto ball = AddMesh(Shape::Sphere, {100, 50, 0}, "Unlit; _Color=#ff0000");
    std::vector<int> triangles;
    for (const float across : {8.f, 24.f, 48.f, 90.f}) {
        ball->size = Vector3(across);
        const int covered = CoveredPixels();
        triangles.push_back(Graphics::Triangles());
        // Its outline keeps to a circle of that size within two pixels all round.
        const float r = across / 2, circle = std::numbers::pi_v<float> * r * r;
        // The outline is pi times `across` long, so this allows a band two pixels wide to be
        // missing inside it, and the next line one pixel too many outside.
        EXPECT_GT(covered, circle - 2 * std::numbers::pi_v<float> * across) << across;
        EXPECT_LT(covered, circle + std::numbers::pi_v<float> * across) << across;
    }
    EXPECT_LT(triangles.front(), 40);
    EXPECT_TRUE(std::ranges::is_sorted(triangles)) << ::testing::PrintToString(triangles);
    EXPECT_LT(triangles[2], triangles[3]);

    // Coarser again only once it is well below the size: a pulse of a tenth does not build its mesh anew.
    ball->size = Vector3(81);
    CoveredPixels();
    EXPECT_EQ(Graphics::Triangles(), triangles[3]);
    // Small enough for the sides to be chosen anew, and it ends with as few triangles as the ball
    // of 8 had.
    ball->size = Vector3(16);
    CoveredPixels();
    EXPECT_EQ(Graphics::Triangles(), triangles[0]);
}

TEST_F(Drawing, CamerasStackByDepthAndSeeOnlyTheirLayers) {
    AddMesh(Shape::Box, {100, 50, -50}, "Unlit; _Color=#ff0000");
    AddMesh(Shape::Box, {100, 50, 50}, "Unlit; _Color=#0000ff")->Object()->SetLayer(Layers::Index("Over"));
    const auto over = Add<Camera>({100, 50, 0});
    over->orthographicSize = 50;
    over->cullingMask = Layers::Mask("Over");
    mCamera->cullingMask = Layers::Mask("Default");
    over->depth = 1;
    // The red box is the nearer one, so blue can only win because the camera with the greater
    // depth draws later, over what the other has drawn.
    EXPECT_EQ(At(100, 50), kBlue);
    over->depth = -1;
    EXPECT_EQ(At(100, 50), kRed);
}

TEST_F(Drawing, MaterialValuesChangeTheLookOfTheirOwnerOnly) {
    const auto left = AddMesh(Shape::Box, {50, 50, 0}, "StageUnlit; _Color=#ff0000");
    const auto right = AddMesh(Shape::Box, {150, 50, 0}, "Lit");
    right->SetSharedMaterial(left->SharedMaterial());
    // Both boxes share one material until here. `OwnMaterial` gives the right one its own, so the
    // left keeps its full brightness.
    right->OwnMaterial()->SetFloat("_BrightnessAmount", 0.5f);
    Shader::SetGlobalFloat("_GlobalBrightness", 0.8f);
    // The global brightness turns 255 into 204, and the right box's own half turns that into 102.
    EXPECT_NEAR(At(50, 50).r, 204, 1);
    EXPECT_NEAR(At(150, 50).r, 102, 1);

    right->SetSharedMaterial(Material::Parse("Hit; _Color=#ff0000"));
    // Plain red has no blue in it, so this can only come from the look of "Hit".
    EXPECT_GT(At(150, 50).b, 100);
    EXPECT_THROW(Material::Parse("Shiny"), std::invalid_argument);
}

TEST_F(Drawing, ADissolveRunsFromWholeToGone) {
    const auto mesh = AddMesh(Shape::Sphere, {100, 50, 0}, "Lit");
    const int whole = CoveredPixels();
    for (const char* material : {"Dissolve", "DissolveY; _DissolvePos=0 30 0 0; _DissolveRange=40"}) {
        mesh->SetSharedMaterial(Material::Parse(material));
        const auto coveredAt = [&](float amount) {
            // The renderer keeps its material while the amount runs on, so the change has to reach
            // the picture without assigning it again.
            mesh->SharedMaterial()->SetFloat("_DissolveAmount", amount);
            return CoveredPixels();
        };
        EXPECT_EQ(coveredAt(0.01f), whole) << material;
        // Around half of the pixels, give or take a quarter of the whole, as the pattern does not
        // vanish evenly.
        EXPECT_NEAR(coveredAt(0.55f), whole / 2, whole / 4) << material;
        EXPECT_EQ(coveredAt(0.999f), 0) << material;
    }
}

TEST_F(Drawing, EffectsSmearAnEdgeWhileEnabled) {
    AddMesh(Shape::Box, {160, 50, 0}, "Unlit; _Color=#ff0000");
    const auto volume = Add<PostProcessVolume>();
    volume->Object()->AddComponent<RadialBlur>();
    // The box ends at x = 180, so any red at 181 has been smeared there by the blur.
    EXPECT_GT(At(181, 50).r, 30);
    volume->SetEffectEnabled<RadialBlur>(false);
    // Shows that the volume still works but that the red has gone: a vignette darkens and does not
    // carry colour over an edge.
    volume->SetEffectEnabled<Vignette>(true);
    EXPECT_EQ(At(181, 50), kNothing);

    const auto popup = Add<Camera>();
    popup->depth = 1;
    // This camera draws no objects at all. Its blur works on what the camera of lower depth has
    // left on the screen.
    popup->cullingMask = 0;
    popup->Object()->AddComponent<BlurEffect>();
    EXPECT_GT(At(180, 50).r, 30);
    EXPECT_NEAR(At(160, 50).r, 255, 3);
}

TEST_F(Drawing, ParticlesLiveByGameTimeWithTheirChildren) {
    const auto parent = Add<ParticleSystem>();
    const auto child = Add<ParticleSystem>(kZero, parent->Object());
    parent->duration = child->duration = 0.1f;
    child->burst = 5;
    child->lifetime = Vector2(1);
    Step(30);
    EXPECT_EQ(child->ParticleCount(), 5);
    // Asked about itself alone, the parent is finished after its 0.1 seconds; asked with its
    // children, it lives as long as their particles.
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive());

    parent->Pause();
    // The child's time stands still as well. Of the 60 frames that its particles live, 30 were
    // used before the pause and 29 follow it, so they are all still there; four more frames end
    // them.
    Step(100);
    parent->Play();
    Step(29);
    EXPECT_EQ(child->ParticleCount(), 5);
    Step(4);
    EXPECT_FALSE(parent->IsAlive());

    // Playing a system that has run out starts it from the beginning, with a new burst.
    parent->Play();
    Step(1);
    EXPECT_EQ(child->ParticleCount(), 5);
}

TEST_F(Drawing, ALoopEmitsUntilItIsStoppedAndThenFadesAway) {
    const auto system = Add<ParticleSystem>({100, 50, 0});
    system->looping = true;
    system->rate = 20;
    system->size = Vector2(20);
    Step(200);
    // 20 a second, each living one second, settle at 20. Stopping only ends the supply: after 30
    // frames half are left, and after 62 none.
    EXPECT_NEAR(system->ParticleCount(), 20, 1);
    EXPECT_GT(At(100, 50).r, 200);
    system->Stop();
    Step(30);
    EXPECT_NEAR(system->ParticleCount(), 10, 1);
    Step(32);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(Drawing, ALineNarrowsAndTakesItsEndColourAlongItsLength) {
    const auto line = Add<LineRenderer>();
    line->points = {{20, 50, 10}, {180, 50, 10}};
    line->width = 40;
    line->endWidth = 0.25f;
    line->endColor = Color{1, 0, 0, 1};
    const Bitmap shot = Graphics::Capture();
    EXPECT_GT(At(shot, 22, 50).g, 245);
    // At x = 30 a sixteenth of the line is behind: the width has gone from 40 towards 10 and is
    // about 38, which reaches 19 up from the middle, and green has fallen from 255 to about 239.
    EXPECT_EQ(At(shot, 30, 68).r, 255);
    EXPECT_GT(At(shot, 30, 68).g, 230);
    // Near the end the line is about 11 wide, so a point 18 above the middle is clear of it.
    EXPECT_EQ(At(shot, 175, 68), kNothing);
    EXPECT_EQ(At(shot, 178, 50).r, 255);
    EXPECT_LT(At(shot, 178, 50).g, 20);
    EXPECT_EQ(At(shot, 10, 50), kNothing);
    EXPECT_EQ(At(shot, 190, 50), kNothing);
}

TEST_F(Drawing, ALineMovesWithItsObjectUnlessItsPointsAreInTheWorld) {
    const auto line = Add<LineRenderer>({0, 30, 0});
    line->points = {{10, 20, 10}, {90, 20, 10}};
    line->width = 10;
    // The line now runs from x = 20 to 180 at y = 50. The scale doubles its width to 20 too, so it
    // reaches up to y = 60: 58 is covered and 62 is not.
    line->Object()->SetLocalScale({2, 1, 1});
    EXPECT_NE(At(30, 50), kNothing);
    EXPECT_NE(At(170, 58), kNothing);
    EXPECT_EQ(At(170, 62), kNothing);
    line->worldSpace = true;
    EXPECT_EQ(At(30, 50), kNothing);
    // With its points in the world the line lies at y = 20 and ends at x = 90, but its width still
    // follows the object's scale and reaches y = 30.
    EXPECT_NE(At(50, 28), kNothing);
    EXPECT_EQ(At(150, 20), kNothing);
    // A single point makes no line, and nothing is drawn.
    line->points.resize(1);
    EXPECT_EQ(CoveredPixels(), 0);
}

TEST_F(Drawing, ATrailFollowsBehindAndFadesOutOnceItsObjectStops) {
    const auto trail = Add<TrailRenderer>({20, 50, 10});
    trail->width = 20;
    trail->endWidth = 1;
    trail->time = 0.5f;
    for (int i = 0; i < 60; ++i) {
        trail->Object()->SetPosition({20 + 2 * i, 50, 10});
        Step();
    }
    // Half a second at two pixels a frame reaches back 60 pixels from x = 138, and fades on the way.
    EXPECT_GT(At(130, 50).r, 200);
    // The object passed here 24 frames ago, of the 30 that the trail lasts. A fifth of its
    // strength is left, about 51 of 255.
    const Pixel faded = At(90, 50);
    EXPECT_GT(faded.r, 20);
    EXPECT_LT(faded.r, 120);
    EXPECT_EQ(At(70, 50), kNothing);
    EXPECT_EQ(At(145, 50), kNothing);
    StepSeconds(0.6);
    EXPECT_EQ(CoveredPixels(), 0);

    trail->emitting = false;
    // A jump while not emitting leaves no trail, neither now nor when emitting starts again.
    trail->Object()->SetPosition({180, 50, 10});
    Step(2);
    EXPECT_EQ(CoveredPixels(), 0);
    trail->emitting = true;
    Step();
    // The same kind of jump while emitting draws the whole way from 180 to 60, across x = 120.
    trail->Object()->SetPosition({60, 50, 10});
    Step();
    EXPECT_NE(At(120, 50), kNothing);
    // Switching it off forgets the trail, so it does not come back with the renderer.
    trail->SetEnabled(false);
    trail->SetEnabled(true);
    EXPECT_EQ(CoveredPixels(), 0);
}

TEST_F(Drawing, DebugLinesShowThroughTheMainCameraForTheirTime) {
    DebugLines::Add({20, 40, 10}, {180, 40, 10}, {1, 0, 0, 1}, 0.5f);
    // No camera is the main one yet. The line is kept all the same and shows as soon as there is
    // one.
    EXPECT_EQ(At(100, 40), kNothing);
    mCamera->main = true;
    EXPECT_EQ(At(100, 40), kRed);
    StepSeconds(0.4);
    EXPECT_EQ(At(100, 40), kRed);
    // Together 0.6 seconds, past the half second that the line was given.
    StepSeconds(0.2);
    EXPECT_EQ(At(100, 40), kNothing);
}

}  // namespace
