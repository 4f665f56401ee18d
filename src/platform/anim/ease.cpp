#include "platform/anim/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.7f;

/// Hops that double in length; the last is cut off at its top.
float Bounce(float t) {
    constexpr float kSpan = 11;
    const float x = t * kSpan;
    const auto hop = [x](float centre, float halfWidth) {
        return (halfWidth * halfWidth - (x - centre) * (x - centre)) / 16;
    };
    return std::max({hop(0.5f, 0.5f), hop(2, 1), hop(5, 2), hop(kSpan, 4)});
}

/// The "in" form of each family, in the order of the enumeration. The other two forms mirror it.
constexpr std::array<float (*)(float), 9> kFamilies = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (t + kOvershoot * (t - 1)); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * kPi / 0.3f); },
    Bounce,
};

}  // namespace

float ApplyEase(Ease ease, float t) {
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Step) return 0;
    const auto index = static_cast<size_t>(ToInt(ease) - ToInt(Ease::InSine));
    if (index >= 3 * kFamilies.size()) return t;
    const auto in = kFamilies[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
