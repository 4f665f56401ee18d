// Vectors, rotations, colours and keyed curves. Space is y-up with z going away from the viewer; angles are degrees.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kZero{0, 0, 0}, kOne{1, 1, 1}, kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};
inline constexpr Quaternion kNoRotation{1, 0, 0, 0};

/// Channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(float r, float g, float b, float a = 255) {
        return {r / 255, g / 255, b / 255, a / 255};
    }
    /// Reads "rrggbb" or "rrggbbaa", with or without "#".
    static std::optional<Color> FromHex(std::string_view text);
    /// "rrggbb".
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kTransparent{0, 0, 0, 0};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin = kZero;
    Vector3 direction = kForward;

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// Not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}
/// Every `Lerp` clamps `t` to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Halves go to the even neighbour. These four saturate, and give 0 for not-a-number.
int32_t RoundToInt(double value);
int32_t FloorToInt(double value);
int32_t CeilToInt(double value);
int32_t TruncateToInt(double value);

/// A zero vector stays zero.
Vector3 Normalized(Vector3 vector);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance);
float AngleBetween(Vector3 a, Vector3 b);
/// Turns about z, then x, then y. A yaw of +90 faces +x.
Quaternion FromEuler(Vector3 degrees);
/// Each angle is in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation that turns +z to `forward`; none for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion Slerp(Quaternion from, Quaternion to, float t);

/// A smooth curve through keys, flat outside them. Templates write "time value, time value, ...",
/// where a key may add its incoming and outgoing slopes.
class Curve {
public:
    struct Key {
        float time = 0, value = 0, slopeIn = 0, slopeOut = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static std::optional<Curve> Parse(std::string_view text);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return mKeys; }

private:
    std::vector<Key> mKeys;
};
