/*
 * Implements colour parsing, saturating rounding, vector and rotation helpers and keyed curves on
 * top of glm. Normalized turns very short vectors into exactly kZero, and the functions that need
 * a direction compare with that to choose a fallback instead of dividing by almost nothing. The
 * rounding functions all end in TruncateToInt. A Curve sorts its keys once, when built, and
 * Evaluate relies on that order.
 */
#include "platform/core/maths.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/text.h"

namespace {
constexpr float kTiny = 1e-5f;
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t bits = 0;
    // Stopping short of the end means a character that is no hexadecimal digit.
    if (std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Six digits get an opaque alpha: ff8000 becomes ff8000ff, which gives the bytes 255, 128, 0
    // and 255.
    if (text.size() == 6) bits = bits << 8 | 0xff;
    return FromBytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

std::string Color::ToHex() const {
    // Clamping first keeps each channel to two digits. A channel of 0.5 gives 127.5, rounded to
    // 128 and written as 80.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b));
}

// Casting a double outside the range of int32_t is undefined, so it is clamped first: 3e9 gives
// 2147483647. Clamping would let not-a-number through, hence the test before it.
int32_t TruncateToInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}
int32_t RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}
int32_t FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
int32_t CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : kZero;
}

// Lands exactly on the target once it is in reach: from 0 towards 10 along x, a step of 3 gives 3
// and a step of 12 gives 10.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
    return glm::distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

float AngleBetween(Vector3 a, Vector3 b) {
    a = Normalized(a);
    b = Normalized(b);
    if (a == kZero || b == kZero) return 0;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives
    // not-a-number.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f)));
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quaternion FromEuler(Vector3 degrees) {
    // In a quaternion product the rightmost factor turns first. ToEuler undoes exactly this order,
    // so the two must change together.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinPitch = std::clamp(-m[2][1], -1.f, 1.f);
    // Looking straight up or down, yaw and roll turn about the same line and cannot be told apart.
    // Roll is then 0 and yaw takes up both: (90, 40, 10) reads back as (90, 30, 0).
    const bool vertical = std::abs(sinPitch) > 1 - kTiny / 10;
    Vector3 angles = glm::degrees(Vector3(std::asin(sinPitch),
                                          vertical ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                                          vertical ? 0 : std::atan2(m[0][1], m[1][1])));
    // Negative angles wrap, -30 to 330, but rounding noise such as -0.00005 loses its sign instead
    // of jumping to almost 360.
    for (int i = 0; i < 3; ++i) angles[i] = angles[i] < -10 * kTiny ? angles[i] + 360 : std::abs(angles[i]);
    return angles;
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return kNoRotation;
    Vector3 right = Normalized(glm::cross(up, forward));
    // With up along forward the cross product vanishes, so another sideways direction is chosen: x
    // less its part along forward or, where forward leans far towards x, a cross product with kUp,
    // which cannot be parallel to it.
    if (right == kZero)
        right = std::abs(forward.x) < 0.5f ? Normalized(kRight - forward * forward.x)
                                           : Normalized(glm::cross(kUp, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Curve::Curve(std::vector<Key> keys) : mKeys(std::move(keys)) {
    // Keys of equal time keep the order they were given in, which makes a step: from that time on
    // the last of them counts.
    std::ranges::stable_sort(mKeys, {}, &Key::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero; the curve is then a step from the first value to the
    // second.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

std::optional<Curve> Curve::Parse(std::string_view text) {
    std::vector<Key> keys;
    for (const std::string& entry : SplitWords(text, ",")) {
        const auto words = SplitWords(entry);
        // An entry of two words leaves both slopes 0. One bad entry rejects the whole text.
        if (words.size() != 2 && words.size() != 4) return std::nullopt;
        float numbers[4] = {};
        for (size_t i = 0; i < words.size(); ++i) {
            const auto number = ParseFloat(words[i]);
            if (!number) return std::nullopt;
            numbers[i] = *number;
        }
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (mKeys.empty()) return 0;
    // The first key later than the time, so the span below is above zero even among keys of equal
    // time.
    const auto next = std::ranges::upper_bound(mKeys, time, {}, &Key::time);
    if (next == mKeys.begin()) return next->value;
    const Key& from = *std::prev(next);
    if (next == mKeys.end()) return from.value;
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // A cubic Hermite blend, with slopes scaled by the span as t runs from 0 to 1. For Linear(0,
    // 0, 2, 10) at time 1, t is 0.5 and the halves add 1.25 and 3.75 to give 5.
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.slopeOut) +
           t * t * ((3 - 2 * t) * next->value - rest * span * next->slopeIn);
}
