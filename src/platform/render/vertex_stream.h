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

/// The light on what one camera sees.
struct Lighting {
    glm::vec3 towardLight{-0.36f, 0.8f, -0.48f};
    glm::vec3 color{0.6f};
    glm::vec3 ambient{0.5f};
    glm::vec3 rimColor{0};
    float rimPower = 1;
    float stageBrightness = 1;
};

/// What one drawing of a kept mesh needs besides its triangles. GL places, lights and colours each point of it as
/// `MeshRenderer` does on the processor for flat meshes, so that what is drawn either way looks the same.
struct MeshInstance {
    enum Dissolve { Whole, InBlotches, FromTheTop };
    enum Light { Unlit, Lit, LitWithRim };

    /// The first three rows of the matrix that places the mesh in the world.
    glm::vec4 rows[3];
    /// Turns the mesh's normals into the world's, but does not normalise them.
    glm::mat3 normals;
    /// Premultiplied by alpha and dimmed by a brightness below 1, with an alpha of 0 when it is added to the picture.
    glm::vec4 color;
    /// Brightness above 1 is applied after the texture, as for `Vertex::look`.
    float grey = 0, brightness = 1, flash = 0;
    /// What the rim light is multiplied by: alpha and any dimming.
    float rimScale = 1;
    glm::vec2 uvBottomLeft{0}, uvSize{1};
    float dissolveAmount = 0, dissolveFloor = 0, dissolveRange = 1;
    /// A `Dissolve`, and a `Light`.
    float dissolve = Whole, lighting = Unlit;
};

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
    ~VertexStream();
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;

    /// What was drawn until now hides nothing that follows. The kept meshes of the view are seen and lit so.
    void BeginView(const glm::mat4& viewProjection, glm::vec3 forward, const Lighting& lighting);
    /// Call before adding triangles.
    void Use(DrawState state, Shading shading);
    /// A convex polygon.
    void AddFan(std::span<const Vertex> corners);
    /// Only the triangles that face the viewer: those that run anticlockwise, or clockwise when `mirrored`.
    void AddFrontFaces(std::span<const Vertex> vertices, std::span<const uint16_t> indices, bool mirrored);
    /// A mesh that GL keeps. In a draw call that writes depth and does not blend, the drawings of one mesh share a call
    /// whatever comes between them; elsewhere they keep their order.
    void AddMesh(const GpuMesh& mesh, const MeshInstance& instance, bool mirrored);
    void Flush();

    /// Since the frame began: the draw calls, and the triangles handed over, those facing away included.
    int drawCalls = 0, triangles = 0;

private:
    struct MeshDrawing {
        const GpuMesh* mesh;
        bool mirrored;
        int order;
        MeshInstance instance;
    };

    bool KeepsOrder() const { return mState.depth != DepthMode::TestAndWrite || mState.blend; }
    void ApplyState();
    void FlushTriangles();
    void FlushMeshes();

    GpuProgram mSolid;
    GpuProgram mTextured;
    GpuProgram mAdjusted;
    GpuProgram mDissolving;
    GpuProgram mSolidMesh;
    GpuProgram mTexturedMesh;
    GpuProgram mAdjustedMesh;
    GpuProgram mDissolvingMesh;
    DrawState mState;
    bool mHasSolids = false, mDepthCleared = false;
    Shading mShading = Shading::Solid, mNextShading = Shading::Solid;
    std::vector<Vertex> mVertices;
    std::vector<uint32_t> mIndices;
    std::vector<MeshDrawing> mMeshes;
    unsigned mInstances = 0;
    Shading mMeshShading = Shading::Solid;
    glm::mat4 mViewProjection{1};
    glm::vec3 mForward{0, 0, 1};
    Lighting mLighting;
};
