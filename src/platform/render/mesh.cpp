/*
 * Builds the triangles of the primitive shapes. Quads and boxes are laid out directly; the other
 * shapes start as an outline from `ProfileOf`, which `Lathe` turns about the y axis. Boxes and
 * turned shapes append their points grid by grid and call `JoinGrid` after each one, as it finds
 * its grid by counting back from the end of the list. Indices have 16 bits, so a mesh must stay
 * below 65536 points.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <numbers>
#include <span>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// A point of an outline that is turned about the y axis: x is the distance from it.
struct ProfilePoint {
    glm::vec2 position;
    glm::vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

glm::vec2 Direction(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// Joins the last `columns` x `rows` points, which run rightwards and then upwards when seen from outside.
void JoinGrid(Mesh& mesh, int columns, int rows) {
    const int first = static_cast<int>(mesh.points.size()) - columns * rows;
    const auto addTriangle = [&](int a, int b, int c) {
        // The length of the cross product is twice the area. Triangles without area arise where a
        // row shrinks to a point on the axis or where two rows coincide, as at the sharp edges
        // from `Faceted`.
        const auto at = [&](int index) { return mesh.points[static_cast<size_t>(index)].position; };
        if (glm::length(glm::cross(at(b) - at(a), at(c) - at(a))) < 1e-9f) return;
        for (const int index : {a, b, c}) mesh.indices.push_back(static_cast<uint16_t>(index));
    };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // With 3 columns, the cell at corner 0 becomes the triangles 0, 1, 4 and 0, 4, 3.
            const int corner = first + row * columns + column;
            addTriangle(corner, corner + 1, corner + columns + 1);
            addTriangle(corner, corner + columns + 1, corner + columns);
        }
    }
}

void AddArc(Profile& profile, glm::vec2 centre, glm::vec2 radii, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        glm::vec2 direction = Direction(glm::mix(from, to, static_cast<float>(i) / steps));
        // A point on the axis lies exactly on it, so that the triangles that meet there with no area are left out.
        if (std::abs(direction.x) < 1e-6f) direction = {0, direction.y < 0 ? -1.f : 1.f};
        // The normal of an ellipse leans towards its shorter radius, hence the swapped radii. For
        // radii (2, 1) at 45 degrees it is about (0.45, 0.89), steeper than the direction itself.
        const glm::vec2 normal = glm::normalize(direction * glm::vec2(radii.y, radii.x));
        profile.push_back({centre + direction * radii, normal});
    }
}

// Gives each edge its own two points, so that a corner has one normal per edge and looks sharp.
// The normal lies to the right of the way along: an edge going up faces outwards, and one going
// out from the axis faces down.
Profile Faceted(std::initializer_list<glm::vec2> corners) {
    Profile profile;
    for (const glm::vec2* from = corners.begin(); from + 1 != corners.end(); ++from) {
        const glm::vec2 along = from[1] - from[0];
        // Corners coincide when a bevel or the top radius of a cone is 0, and such an edge has no
        // direction to normalize.
        if (glm::length(along) < 1e-6f) continue;
        const glm::vec2 normal = glm::normalize(glm::vec2(along.y, -along.x));
        profile.insert(profile.end(), {{from[0], normal}, {from[1], normal}});
    }
    return profile;
}

/// The profile runs from the bottom to the top. An image lies over the shape as seen from above.
Mesh Lathe(const Profile& profile, glm::vec3 size, int sides, bool flatSides) {
    Mesh mesh;
    // The outline is turned as a circle of the width in x and then squashed in z. Normals are
    // divided by the same factor to stay upright on the surface.
    const float squash = size.z / size.x;
    const auto add = [&](const ProfilePoint& point, float side, float normalSide) {
        const glm::vec2 out = Direction(2 * kPi * side / sides) * point.position.x;
        const glm::vec2 facing = Direction(2 * kPi * normalSide / sides) * point.normal.x;
        mesh.points.push_back({{out.x, point.position.y, out.y * squash},
                               glm::normalize(glm::vec3(facing.x, point.normal.y, facing.y / squash)),
                               out / size.x + 0.5f});
    };
    // Flat sides are separate strips of two columns, so that neighbours share no normals. A round
    // shape is one strip whose extra last column closes the ring. A sharp hex prism has 6 outline
    // points and so 6 x 2 x 6 = 72 points.
    const int strips = flatSides ? sides : 1, columns = flatSides ? 2 : sides + 1;
    for (int strip = 0; strip < strips; ++strip) {
        for (const ProfilePoint& point : profile) {
            for (int column = 0; column < columns; ++column) {
                const auto side = static_cast<float>(strip + column);
                add(point, side, flatSides ? strip + 0.5f : side);
            }
        }
        JoinGrid(mesh, columns, static_cast<int>(profile.size()));
    }
    return mesh;
}

Mesh Box(glm::vec3 size, float radius, int steps) {
    const glm::vec3 half = size / 2.f;
    radius = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
    // Each face carries half of every rounded edge: lines across it, as (end of the flat part, slope of the normal).
    std::vector<glm::vec2> lines;
    if (radius == 0) steps = 0;
    // The slope reaches 1, which is 45 degrees, at the outermost line, where the neighbouring face
    // arrives at the same normal and position. Step 0 is answered apart because `steps` may be 0.
    const auto slope = [&](int step) { return step == 0 ? 0 : std::tan(kPi / 4 * step / steps); };
    for (int step = steps; step >= 0; --step) lines.emplace_back(-1, -slope(step));
    for (int step = 0; step <= steps; ++step) lines.emplace_back(1, slope(step));

    struct Face {
        glm::vec3 right, up;
    };
    constexpr glm::vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    Mesh mesh;
    for (const Face& face : {Face{X, Y}, Face{Z, Y}, Face{-X, Y}, Face{-Z, Y}, Face{X, Z}, Face{X, -Z}}) {
        // X and Y give -Z, the side that a quad faces too.
        const glm::vec3 out = glm::cross(face.up, face.right);
        for (const glm::vec2 row : lines) {
            for (const glm::vec2 column : lines) {
                const glm::vec3 normal = glm::normalize(out + face.right * column.y + face.up * row.y);
                const glm::vec3 position =
                    (out + face.right * column.x + face.up * row.x) * (half - radius) + normal * radius;
                const glm::vec2 uv(glm::dot(position / size, face.right), glm::dot(position / size, face.up));
                mesh.points.push_back({position, normal, uv + 0.5f});
            }
        }
        JoinGrid(mesh, static_cast<int>(lines.size()), static_cast<int>(lines.size()));
    }
    return mesh;
}

Mesh Quad(glm::vec3 size) {
    Mesh mesh;
    for (const glm::vec2 uv : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
        mesh.points.push_back({{(uv - 0.5f) * glm::vec2(size), 0}, {0, 0, -1}, uv});
    }
    // Both windings of each triangle are listed, so that a quad can be seen from either side.
    mesh.indices = {0, 1, 3, 0, 3, 2, 0, 3, 1, 0, 2, 3};
    return mesh;
}

Profile ProfileOf(Shape shape, glm::vec2 half, float radius, int segments) {
    Profile profile;
    const float thinner = std::min(half.x, half.y);
    if (shape == Shape::Sphere) {
        AddArc(profile, {0, 0}, half, -kPi / 2, kPi / 2, segments / 2);
    } else if (shape == Shape::Capsule) {
        // The two arcs leave the straight wall between them to `JoinGrid`. For half sizes (0.5, 1)
        // they are centred at -0.5 and 0.5.
        AddArc(profile, {0, thinner - half.y}, {half.x, thinner}, -kPi / 2, 0, std::max(segments / 4, 2));
        AddArc(profile, {0, half.y - thinner}, {half.x, thinner}, 0, kPi / 2, std::max(segments / 4, 2));
    } else if (shape == Shape::Torus) {
        // At most half the outer radius, so that the inside of the ring never crosses the axis.
        const float tube = std::min(half.y, half.x / 2);
        AddArc(profile, {half.x - tube, 0}, {tube, half.y}, -kPi, kPi, std::clamp(segments / 3, 5, 10));
    } else if (shape == Shape::Cone) {
        profile = Faceted({{0, -half.y}, {half.x, -half.y}, {std::max(radius, 0.f), half.y}, {0, half.y}});
    } else {
        const float bevel = std::clamp(radius, 0.f, thinner);
        profile =
            Faceted({{0, -half.y}, {half.x, -half.y}, {half.x, half.y - bevel}, {half.x - bevel, half.y}, {0, half.y}});
    }
    return profile;
}

}  // namespace

Mesh Mesh::Build(Shape shape, glm::vec3 size, float radius, int segments) {
    // `Lathe` and `Box` divide by the size, so no side may be 0.
    size = glm::max(size, 1e-4f);
    if (shape == Shape::Quad || shape == Shape::Billboard) return Quad(size);
    if (shape == Shape::Box) return Box(size, 0, 0);
    if (shape == Shape::RoundedBox) {
        return Box(size, radius > 0 ? radius : std::min({size.x, size.y, size.z}) / 5, segments > 24 ? 2 : 1);
    }
    const bool hex = shape == Shape::HexPrism;
    return Lathe(ProfileOf(shape, glm::vec2(size) / 2.f, radius, segments), size, hex ? 6 : segments, hex);
}
