// Owners of GL objects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>

class Bitmap;
struct Mesh;

/// A texture, filtered and clamped. This and the other classes here need the window's GL context.
class GpuTexture {
public:
    explicit GpuTexture(glm::ivec2 size);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    void Upload(glm::ivec2 corner, const Bitmap& bitmap);
    unsigned Handle() const { return mHandle; }
    glm::ivec2 Size() const { return mSize; }

private:
    unsigned mHandle = 0;
    glm::ivec2 mSize;
};

/// A part of a framebuffer, in pixels from its bottom left.
struct Viewport {
    unsigned framebuffer = 0;
    glm::ivec2 corner{0};
    glm::ivec2 size{0};

    /// Drawing and clearing go here from now on.
    void Bind() const;
    /// Scales to fit.
    void CopyTo(const Viewport& target) const;
    /// Made opaque.
    Bitmap Read() const;
};

/// A texture that can be drawn into.
class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, bool withDepth);
    ~RenderTarget();

    const GpuTexture& Texture() const { return mTexture; }
    Viewport Whole() const { return {mFramebuffer, {0, 0}, mTexture.Size()}; }

private:
    GpuTexture mTexture;
    unsigned mFramebuffer = 0;
    unsigned mDepth = 0;
};

/// A pair of shaders. Throws when they do not compile.
class GpuProgram {
public:
    GpuProgram(const char* vertexSource, const char* fragmentSource);
    ~GpuProgram();
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    void Use() const;
    /// Sets a uniform of the program in use.
    void Set(const char* uniform, glm::vec4 value) const;
    void Set(const char* uniform, const glm::mat4& value) const;

private:
    unsigned mHandle = 0;
};

/// A mesh kept by GL: its points in a vertex buffer, as position, normal and texture coordinate at attributes 0 to 2,
/// and its triangles in an index buffer, once as they run and once the other way round.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// Binds both buffers and points the attributes at the vertex buffer.
    void Bind() const;
    int IndexCount() const { return mIndexCount; }
    /// Where in the index buffer the triangles start that run the other way.
    static constexpr size_t ReversedOffset(int indexCount) { return indexCount * sizeof(uint16_t); }
    int PointCount() const { return mPointCount; }

private:
    unsigned mVertices = 0, mIndices = 0;
    int mIndexCount = 0, mPointCount = 0;
};
