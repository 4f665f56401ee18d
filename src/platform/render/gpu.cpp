/*
 * Wraps GL textures, framebuffers, shader programs and meshes: constructors make the GL names and
 * destructors delete them. The work goes through GL's global binding points, so most calls leave
 * their object bound and callers cannot count on an earlier binding. A render target hands out a
 * viewport. Binding that sends drawing there, and the copying and reading methods take the pixels
 * out again.
 */
#include "platform/render/gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/mesh.h"

namespace {

// The version line must come first in a shader, so it is put before the source, which must not
// bring its own. A failed compile is not reported here; it makes the link in GpuProgram fail.
void Attach(GLuint program, GLenum stage, const char* source) {
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion. GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

}  // namespace

GpuTexture::GpuTexture(glm::ivec2 size) : mSize(size) {
    glGenTextures(1, &mHandle);
    glBindTexture(GL_TEXTURE_2D, mHandle);
    // Immutable storage with a single level: the size and format are fixed from here on, and only
    // the content can change.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &mHandle);
}

// The first row of the bitmap lands at corner.y, so v grows from its first row to its last. The
// bitmap must fit inside the texture from the corner on, or GL copies nothing.
void GpuTexture::Upload(glm::ivec2 corner, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, mHandle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.Size().x, bitmap.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.Data());
}

void Viewport::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    // glClear ignores the viewport, so without the scissor a clear would wipe the whole
    // framebuffer and not just this part.
    glEnable(GL_SCISSOR_TEST);
}

void Viewport::CopyTo(const Viewport& target) const {
    // Binding the target sets both the reading and the drawing side, so the reading side has to be
    // set back to the source after it. The scissor that it sets applies to the blit too. Drawing
    // stays directed at the target afterwards.
    target.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    const glm::ivec2 end = corner + size, targetEnd = target.corner + target.size;
    glBlitFramebuffer(corner.x, corner.y, end.x, end.y, target.corner.x, target.corner.y, targetEnd.x, targetEnd.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

Bitmap Viewport::Read() const {
    Bitmap bitmap(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    // GL gives the bottom row first and the bitmap wants the top one. With five rows, 0 and 4
    // change places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    }
    std::for_each_n(bitmap.Data(), size.x * size.y, [](Bitmap::Pixel& pixel) { pixel.a = 255; });
    return bitmap;
}

// The texture member is built before the framebuffer that refers to it, and because it cannot be
// copied, neither can the target.
RenderTarget::RenderTarget(glm::ivec2 size, bool withDepth) : mTexture(size) {
    glGenFramebuffers(1, &mFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mTexture.Handle(), 0);
    if (!withDepth) return;
    glGenRenderbuffers(1, &mDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, mDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mDepth);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &mFramebuffer);
    // Without depth the name is still 0, which GL ignores.
    glDeleteRenderbuffers(1, &mDepth);
}

GpuProgram::GpuProgram(const char* vertexSource, const char* fragmentSource) : mHandle(glCreateProgram()) {
    Attach(mHandle, GL_VERTEX_SHADER, vertexSource);
    Attach(mHandle, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(mHandle);
    GLint linked = GL_FALSE;
    glGetProgramiv(mHandle, GL_LINK_STATUS, &linked);
    if (linked) return;
    char reason[256] = "";
    glGetProgramInfoLog(mHandle, sizeof reason, nullptr, reason);
    // The destructor does not run when a constructor throws, so the program is deleted here, after
    // its log has been read.
    glDeleteProgram(mHandle);
    std::ranges::replace(reason, '\n', ' ');
    throw std::runtime_error(std::string("Cannot start OpenGL ES 3: a shader was refused: ") + reason);
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(mHandle);
}

void GpuProgram::Use() const {
    glUseProgram(mHandle);
}

// The location comes from this program but the value goes to the one in use, hence Use first. A
// name that the shaders lack gives location -1, which GL ignores.
void GpuProgram::Set(const char* uniform, glm::vec4 value) const {
    glUniform4f(glGetUniformLocation(mHandle, uniform), value.x, value.y, value.z, value.w);
}

void GpuProgram::Set(const char* uniform, const glm::mat4& value) const {
    // glm stores columns one after another, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(mHandle, uniform), 1, GL_FALSE, &value[0][0]);
}

GpuMesh::GpuMesh(const Mesh& mesh)
    : mIndexCount(static_cast<int>(mesh.indices.size())), mPointCount(static_cast<int>(mesh.points.size())) {
    // The second half repeats each triangle with its last two corners swapped, which turns its
    // winding round: 0 1 2 is stored as 0 1 2 0 2 1. Here IndexCount is 3 and ReversedOffset gives
    // 6 bytes.
    std::vector<uint16_t> indices(mesh.indices.size() * 2);
    std::ranges::copy(mesh.indices, indices.begin());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        indices[mesh.indices.size() + i] = mesh.indices[i];
        indices[mesh.indices.size() + i + 1] = mesh.indices[i + 2];
        indices[mesh.indices.size() + i + 2] = mesh.indices[i + 1];
    }
    glGenBuffers(1, &mVertices);
    glGenBuffers(1, &mIndices);
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.points.size() * sizeof(Mesh::Point)), mesh.points.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    // What draws from memory finds no buffer bound.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &mVertices);
    glDeleteBuffers(1, &mIndices);
}

void GpuMesh::Bind() const {
    // The attribute calls below record the buffer bound at that moment, so this must come first.
    // Their last argument is then an offset into the buffer and not an address. The attribute
    // arrays are not enabled here.
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Mesh::Point));
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Mesh::Point, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Mesh::Point, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Mesh::Point, uv)));
}
