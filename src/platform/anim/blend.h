// Every animated value travels as four numbers.
#pragma once

#include "platform/core/maths.h"

// A single number sits in x, where `Unpack` looks for it; the other parts stay 0.
inline Vector4 Pack(float value) {
    return {value, 0, 0, 0};
}
inline Vector4 Pack(int value) {
    return {value, 0, 0, 0};
}
inline Vector4 Pack(bool value) {
    return {value, 0, 0, 0};
}
inline Vector4 Pack(Vector2 value) {
    return {value, 0, 0};
}
inline Vector4 Pack(Vector3 value) {
    return {value, 0};
}
inline Vector4 Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T Unpack(Vector4 value) {
    if constexpr (std::is_same_v<T, bool>) {
        // A blended switch turns at the middle: 0.4 is false, 0.5 is true.
        return value.x >= 0.5f;
    } else if constexpr (std::is_same_v<T, int>) {
        // Halfway values are rounded, not cut off: 2.8 becomes 3.
        return RoundToInt(value.x);
    } else if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else {
        return T(value);
    }
}

/// Not clamped, and exact at both ends.
inline Vector4 Blend(Vector4 from, Vector4 to, float t) {
    // The end is returned as it is, because the sum could miss it by a rounding error.
    return t == 1 ? to : from + (to - from) * t;
}
