/*
 * Gathers flat triangles and kept meshes that share a `DrawState`, and hands them to GL in
 * batches. `Use` comes first: it draws what is pending if the state differs, and then the Add
 * methods append to either the vertex and index lists or the mesh list. While order matters,
 * adding to one list first draws the other, so at most one of them holds anything to draw;
 * otherwise both fill side by side. The view's matrix and lighting are read only when meshes are
 * drawn, so `BeginView` must come before they are added, and the last batch waits for a `Flush`.
 */
#include "platform/render/vertex_stream.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace {

// For points already in clip space. The look arrives as bytes scaled to 0..1, and the factor turns
// a brightness byte of 64 back into 1: 64 / 255 * 255 / 64. A byte of 128 gives 2, and 255 gives
// almost 4.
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

/// Places, lights and colours a kept mesh's points as `SurfacePainter` does on the processor for the flat ones.
constexpr const char* kMeshVertexSource = R"(
uniform mat4 viewProjection;
uniform vec4 towardLight;
uniform vec4 lightColor;
uniform vec4 ambient;
uniform vec4 rimColor;
uniform vec4 forward;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iRow0;
layout(location = 4) in vec4 iRow1;
layout(location = 5) in vec4 iRow2;
layout(location = 6) in vec3 iNormal0;
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iLook;
layout(location = 11) in vec4 iUv;
layout(location = 12) in vec4 iDissolve;
layout(location = 13) in float iLighting;
out vec2 uv;
out vec4 color;
out vec4 look;

float Blotches(vec3 point) {
    point *= 7.0;
    return 0.5 + 0.25 * (sin(point.x + 2.0 * sin(point.y)) + sin(point.z * 1.3 + point.y * 1.7));
}

void main() {
    vec4 position = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(iRow0, position), dot(iRow1, position), dot(iRow2, position));
    gl_Position = viewProjection * vec4(world, 1.0);
    uv = iUv.xy + iUv.zw * aUv;

    vec3 rgb = iColor.rgb;
    if (iLighting > 0.5) {
        vec3 normal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
        normal /= max(length(normal), 1e-20);
        // The light wraps a little round the sides, and the ambient light is stronger from above.
        float direct = clamp((dot(normal, towardLight.xyz) + 0.25) / 1.25, 0.0, 1.0);
        rgb *= ambient.rgb * (0.85 + 0.15 * normal.y) + lightColor.rgb * direct;
        if (iLighting > 1.5) {
            rgb += rimColor.rgb * iLook.w * pow(clamp(1.0 + dot(normal, forward.xyz), 0.0, 1.0), rimColor.w);
        }
    }
    color = clamp(vec4(rgb, iColor.a), 0.0, 1.0);

    float whole = 1.0;
    if (iDissolve.w > 0.5) {
        float lasts = iDissolve.w < 1.5 ? Blotches(world) : 1.0 - clamp((world.y - iDissolve.y) / iDissolve.z, 0.0, 1.0);
        whole = 0.95 + lasts * 1.5 - iDissolve.x * 2.15;
    }
    look = clamp(vec4(iLook.xyz, whole), vec4(0.0), vec4(1.0, 255.0 / 64.0, 1.0, 1.0));
})";

// Leaves out both the picture and the look, so it serves only triangles that need neither.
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

// Grey is mixed in first, then brightness, then the flash. The flash is scaled by alpha because
// colours are premultiplied: without that, the clear parts of a picture would light up as well.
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

// The two sines shift `whole` by at most 0.2 either way, in a pattern fixed to the screen's
// pixels. From 0.95 up, nothing falls below 0.75 and the surface shows no edge; below 0.3 all of
// it is gone. Between those, what survives runs from the first edge colour through the second to
// the picture. Grey and flash are not applied here.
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

/// A batch of kept meshes with this many triangles is worth handing over on its own: a driver that fills on the
/// processor then fills what came before and the batch itself while the rest of the frame is placed.
constexpr int kWorthHandingOver = 1000;

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// Positive when the triangle runs anticlockwise on the screen; it holds for corners behind the camera too.
float Winding(const glm::vec4& a, const glm::vec4& b, const glm::vec4& c) {
    // This is the determinant of the corners' x, y and w, which needs no division by w. For (0,
    // 0), (1, 0) and (0, 1), each with w = 1, it is 1, so they run anticlockwise. A triangle seen
    // edge-on gives 0.
    return a.x * (b.y * c.w - c.y * b.w) - a.y * (b.x * c.w - c.x * b.w) + a.w * (b.x * c.y - c.x * b.y);
}

}  // namespace

// Both vertex shaders put out the same `uv`, `color` and `look`, which lets each fragment shader
// serve flat triangles and kept meshes alike. A varying added to one vertex shader is needed in
// the other too if a shared fragment shader reads it.
VertexStream::VertexStream()
    : mSolid(kVertexSource, kSolidSource),
      mTextured(kVertexSource, kTexturedSource),
      mAdjusted(kVertexSource, kAdjustedSource),
      mDissolving(kVertexSource, kDissolvingSource),
      mSolidMesh(kMeshVertexSource, kSolidSource),
      mTexturedMesh(kMeshVertexSource, kTexturedSource),
      mAdjustedMesh(kMeshVertexSource, kAdjustedSource),
      mDissolvingMesh(kMeshVertexSource, kDissolvingSource) {
    // Needs a current GL context, and so does the destructor.
    glGenBuffers(1, &mInstances);
}

VertexStream::~VertexStream() {
    glDeleteBuffers(1, &mInstances);
}

void VertexStream::BeginView(const glm::mat4& viewProjection, glm::vec3 forward, const Lighting& lighting) {
    // Has to come before the new values are stored: pending meshes are placed and lit only when
    // they are drawn, and would otherwise take the next view's camera.
    Flush();
    // The depth buffer is not cleared here but by the first batch that writes depth, so a view
    // with nothing solid never pays for it.
    mHasSolids = mDepthCleared = false;
    mViewProjection = viewProjection;
    mForward = forward;
    mLighting = lighting;
}

void VertexStream::Use(DrawState state, Shading shading) {
    // Until something solid is drawn there is nothing to hide behind, and particles can join the widgets' draw call.
    if (state.depth == DepthMode::TestAndWrite) mHasSolids = true;
    // A particle that asks for `Test` before anything solid gets `Ignore`, which can equal the
    // widgets' state and so avoid a flush. After something solid, the same request keeps `Test`.
    if (!mHasSolids) state.depth = DepthMode::Ignore;
    if (state != mState) {
        // The pending triangles belong to the old state, so they are drawn before it is replaced.
        Flush();
        mState = state;
    }
    // Shading is no reason to flush. It is held back until something is added, because a flush in
    // between resets the batch to `Solid`, and a `Use` with nothing after it should not make the
    // batch dearer.
    mNextShading = shading;
}

void VertexStream::AddFan(std::span<const Vertex> corners) {
    // Where order counts, meshes added earlier must be drawn before these triangles. Elsewhere the
    // depth test sorts them out and both lists go on growing.
    if (!mMeshes.empty() && KeepsOrder()) FlushMeshes();
    // Relies on `Shading` listing its values from the cheapest to the fullest.
    mShading = std::max(mShading, mNextShading);
    const auto first = static_cast<uint32_t>(mVertices.size());
    mVertices.insert(mVertices.end(), corners.begin(), corners.end());
    // Each triangle shares the first corner: four corners starting at index 10 give 10, 11, 12 and
    // 10, 12, 13. Fewer than three corners give no triangle.
    for (uint32_t i = 2; i < corners.size(); ++i) mIndices.insert(mIndices.end(), {first, first + i - 1, first + i});
}

void VertexStream::AddFrontFaces(std::span<const Vertex> vertices, std::span<const uint16_t> indices, bool mirrored) {
    if (!mMeshes.empty() && KeepsOrder()) FlushMeshes();
    mShading = std::max(mShading, mNextShading);
    const auto first = static_cast<uint32_t>(mVertices.size());
    // All the points are copied, even those that only hidden triangles use, so the mesh's own
    // indices need nothing but `first` added.
    mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
    // Written with `i + 2` so that an empty list does not wrap below zero and an incomplete last
    // triple is left out.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint16_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const float winding = Winding(vertices[a].position, vertices[b].position, vertices[c].position);
        // Mirroring turns the running direction of every triangle round, hence the opposite sign.
        // Both comparisons are strict, so edge-on triangles are dropped either way. GL does not
        // cull flat triangles, so this is their only culling.
        if (mirrored ? winding < 0 : winding > 0) mIndices.insert(mIndices.end(), {first + a, first + b, first + c});
    }
}

void VertexStream::AddMesh(const GpuMesh& mesh, const MeshInstance& instance, bool mirrored) {
    if (!mIndices.empty() && KeepsOrder()) FlushTriangles();
    mMeshShading = std::max(mMeshShading, mNextShading);
    // The mesh is held by pointer and must outlive the next flush; the instance is copied. The
    // position in the list serves as the last sorting key.
    mMeshes.push_back({&mesh, mirrored, static_cast<int>(mMeshes.size()), instance});
}

void VertexStream::Flush() {
    // Triangles can go first without upsetting anything: when order matters, only one of the two
    // lists has something to draw.
    FlushTriangles();
    FlushMeshes();
}

void VertexStream::ApplyState() {
    glBindTexture(GL_TEXTURE_2D, mState.texture);
    SetEnabled(GL_BLEND, mState.blend);
    // For premultiplied colours. A red of 0.2 with alpha 0 over 0.5 gives 0.2 + 0.5 * (1 - 0) =
    // 0.7, so it adds; with alpha 1 it replaces what was there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetEnabled(GL_DEPTH_TEST, mState.depth != DepthMode::Ignore);
    // Equal depths pass, so a later layer at exactly the same depth still shows.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(mState.depth == DepthMode::TestAndWrite);
    // `glClear` obeys the depth mask, so the mask has to be set first. The exchange is reached
    // only by batches that write depth, and makes the first of them in a view do the clearing.
    if (mState.depth == DepthMode::TestAndWrite && !std::exchange(mDepthCleared, true)) glClear(GL_DEPTH_BUFFER_BIT);
}

void VertexStream::FlushTriangles() {
    if (!mIndices.empty()) {
        // Dissolving overrides the gathered shading, since its shader also reads the picture and
        // the brightness.
        if (mState.dissolve) {
            mDissolving.Use();
            mDissolving.Set("firstEdge", {mState.firstEdge.r, mState.firstEdge.g, mState.firstEdge.b, 1});
            mDissolving.Set("secondEdge", {mState.secondEdge.r, mState.secondEdge.g, mState.secondEdge.b, 1});
        } else {
            (mShading == Shading::Solid ? mSolid : mShading == Shading::Textured ? mTextured : mAdjusted).Use();
        }
        ApplyState();

        // With no array buffer bound, GL takes these pointers as plain memory. They are read
        // during the draw call, so the vectors may be cleared straight after it.
        const Vertex& first = mVertices.front();
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.look);
        for (GLuint attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);
        // The range of points tells the driver how much of that memory to read without searching
        // the indices.
        glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(mVertices.size() - 1),
                            static_cast<GLsizei>(mIndices.size()), GL_UNSIGNED_INT, mIndices.data());
        for (GLuint attribute = 0; attribute < 4; ++attribute) glDisableVertexAttribArray(attribute);
        ++drawCalls;
        triangles += static_cast<int>(mIndices.size() / 3);
    }
    // Cleared even when nothing was drawn: a mesh whose triangles all face away leaves points
    // without indices.
    mVertices.clear();
    mIndices.clear();
    mShading = Shading::Solid;
}

void VertexStream::FlushMeshes() {
    if (!mMeshes.empty()) {
        const GpuProgram& program = mState.dissolve                     ? mDissolvingMesh
                                    : mMeshShading == Shading::Solid    ? mSolidMesh
                                    : mMeshShading == Shading::Textured ? mTexturedMesh
                                                                        : mAdjustedMesh;
        program.Use();
        if (mState.dissolve) {
            program.Set("firstEdge", {mState.firstEdge.r, mState.firstEdge.g, mState.firstEdge.b, 1});
            program.Set("secondEdge", {mState.secondEdge.r, mState.secondEdge.g, mState.secondEdge.b, 1});
        }
        program.Set("viewProjection", mViewProjection);
        program.Set("towardLight", glm::vec4(mLighting.towardLight, 0));
        program.Set("lightColor", glm::vec4(mLighting.color, 0));
        program.Set("ambient", glm::vec4(mLighting.ambient, 0));
        // The rim's power travels in the fourth component, where the shader reads it as
        // `rimColor.w`.
        program.Set("rimColor", glm::vec4(mLighting.rimColor, mLighting.rimPower));
        program.Set("forward", glm::vec4(mForward, 0));
        ApplyState();
        // The points are placed by GL, so it also has to drop the far sides that `AddFrontFaces`
        // drops for flat triangles.
        glEnable(GL_CULL_FACE);

        // Where the order does not matter, each mesh is drawn once for all its places.
        if (!KeepsOrder()) {
            // Brings equal meshes together: A, B, A becomes A, A, B, which takes two calls and not
            // three. The sort is not stable, so `order` keeps the drawings of one mesh in the
            // order they were added.
            std::ranges::sort(mMeshes, {}, [](const MeshDrawing& drawing) {
                return std::tuple(drawing.mesh, drawing.mirrored, drawing.order);
            });
        }
        // Attributes 0 to 2 belong to the mesh's points; 3 to 13 belong to the instance, and a
        // divisor of 1 moves them on once per instance. The numbers must match the locations in
        // the mesh vertex shader.
        constexpr GLuint kFirstInstanceAttribute = 3, kInstanceAttributes = 11;
        for (GLuint attribute = 0; attribute < kFirstInstanceAttribute + kInstanceAttributes; ++attribute) {
            glEnableVertexAttribArray(attribute);
            if (attribute >= kFirstInstanceAttribute) glVertexAttribDivisor(attribute, 1);
        }
        int batchTriangles = 0;
        for (const MeshDrawing& drawing : mMeshes) batchTriangles += drawing.mesh->IndexCount() / 3;
        // The whole batch counts: meshes of 400 and 700 triangles pass the limit together.
        const bool alone = batchTriangles >= kWorthHandingOver;
        if (alone) glFlush();
        triangles += batchTriangles;

        // One upload for all the places; each mesh reads its own part.
        glBindBuffer(GL_ARRAY_BUFFER, mInstances);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mMeshes.size() * sizeof(MeshDrawing)), mMeshes.data(),
                     GL_STREAM_DRAW);
        // Turns a field's address into its distance in bytes from the start of the list, which is
        // also its offset in the uploaded copy. The list must not change until the loop ends.
        const auto at = [&](const auto& field) {
            return reinterpret_cast<const void*>(reinterpret_cast<const char*>(&field) -
                                                 reinterpret_cast<const char*>(mMeshes.data()));
        };
        // Each round draws the run from `start` up to `end`. Neighbours with the same mesh share a
        // call even where order is kept, because instances are drawn in sequence.
        for (size_t start = 0, end = 0; start < mMeshes.size(); start = end) {
            const MeshDrawing& first = mMeshes[start];
            for (end = start + 1;
                 end < mMeshes.size() && mMeshes[end].mesh == first.mesh && mMeshes[end].mirrored == first.mirrored;
                 ++end) {
            }
            first.mesh->Bind();
            // Each attribute pointer remembers the buffer bound when it is set, so the instances
            // must be bound again after the mesh.
            glBindBuffer(GL_ARRAY_BUFFER, mInstances);
            const MeshInstance& instance = first.instance;
            constexpr auto stride = static_cast<GLsizei>(sizeof(MeshDrawing));
            for (GLuint row = 0; row < 3; ++row) {
                glVertexAttribPointer(3 + row, 4, GL_FLOAT, GL_FALSE, stride, at(instance.rows[row]));
                // Indexing a glm matrix gives a column, and the shader builds its `mat3` from
                // these three as columns.
                glVertexAttribPointer(6 + row, 3, GL_FLOAT, GL_FALSE, stride,
                                      at(instance.normals[static_cast<int>(row)]));
            }
            glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, at(instance.color));
            // Reads four floats from here on: grey, brightness, flash and rim scale. The next two
            // calls likewise cover the uv corner with its size, and the three dissolve values with
            // the kind. The order of the fields in `MeshInstance` must therefore stay as it is.
            glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, at(instance.grey));
            glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride, at(instance.uvBottomLeft));
            glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, stride, at(instance.dissolveAmount));
            glVertexAttribPointer(13, 1, GL_FLOAT, GL_FALSE, stride, at(instance.lighting));
            // The mirrored ones run the other way round, so that their near side faces the viewer too.
            const int count = first.mesh->IndexCount();
            const auto offset = first.mirrored ? GpuMesh::ReversedOffset(count) : 0;
            glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(offset),
                                    static_cast<GLsizei>(end - start));
            ++drawCalls;
        }
        for (GLuint attribute = 0; attribute < kFirstInstanceAttribute + kInstanceAttributes; ++attribute) {
            glDisableVertexAttribArray(attribute);
            // Flat triangles use attribute 3 for their look; with a divisor left on it, all their
            // points would get the first one's.
            glVertexAttribDivisor(attribute, 0);
        }
        // `FlushTriangles` passes addresses in memory, which GL would take for buffer offsets if a
        // buffer stayed bound.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        // Fans may run either way round, so culling must not carry over to them.
        glDisable(GL_CULL_FACE);
        if (alone) glFlush();
    }
    mMeshes.clear();
    mMeshShading = Shading::Solid;
}
