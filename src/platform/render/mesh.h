// The triangles of the primitive shapes.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/enum_names.h"

/// The primitives that models are built of. Each fills a box of the given size around its origin; round ones turn about
/// y. A quad stands in the x-y plane, and a billboard is a quad that always faces the camera.
NAMED_ENUM(Shape, Box, RoundedBox, Sphere, Cylinder, Cone, Torus, Capsule, HexPrism, Quad, Billboard);

/// Triangles that run anticlockwise when seen from outside.
struct Mesh {
    struct Point {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec2 uv;
    };

    /// `radius` rounds a rounded box, bevels a cylinder or a hex prism, and is the top radius of a cone.
    /// A round shape gets about `segments` sides.
    static Mesh Build(Shape shape, glm::vec3 size, float radius, int segments);

    std::vector<Point> points;
    std::vector<uint16_t> indices;
};
