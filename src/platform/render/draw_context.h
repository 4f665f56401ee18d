// What a renderer is given to draw with.
#pragma once

#include "platform/core/maths.h"
#include "platform/render/atlas.h"
#include "platform/render/vertex_stream.h"

/// What one camera's drawing works with.
struct DrawContext {
    VertexStream& stream;
    Atlas& atlas;
    glm::mat4 viewProjection;
    /// The camera's axes in the world.
    glm::vec3 right;
    glm::vec3 up;
    glm::vec3 forward;
    /// The camera's rectangle on the screen, and its size in the pixels that are really drawn.
    Rect screenRect;
    glm::vec2 pixels;
    Lighting lighting;

    glm::vec4 Project(glm::vec3 world) const { return viewProjection * glm::vec4(world, 1); }
    /// How many pixels a world unit covers at a projected point.
    float PixelsPerUnit(glm::vec4 projected) const {
        return (viewProjection * glm::vec4(up, 0)).y * pixels.y / 2 / std::max(projected.w, 1e-3f);
    }
};
