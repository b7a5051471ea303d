/*
 * Most families are written once as a gentle start, from which mirrored and joined derive the
 * other two forms. The curves that take a parameter return a closure holding it by value, so the
 * result can outlive the call.
 */
#include "engine/Easing.h"

#include <cmath>
#include <numbers>

namespace curve {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;  // swings a tenth past the end

// Each family has one curve that starts gently; the others are its mirror image and the two joined.
float mirrored(const auto& gentleStart, float t) {
    return 1 - gentleStart(1 - t);
}

float joined(const auto& gentleStart, float t) {
    // Each half runs the gentle start at double speed and half height: quadratic at 0.75 gives 1 -
    // 0.25 / 2 = 0.875.
    return t < 0.5f ? gentleStart(2 * t) / 2 : 1 - gentleStart(2 - 2 * t) / 2;
}

}  // namespace

Curve in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Curve out(float rate) {
    // The inverse power, not the mirror image: a rate of 2 gives 0.5 at 0.25.
    return in(1 / rate);
}

Curve inOut(float rate) {
    return [start = in(rate)](float t) { return joined(start, t); };
}

float quadraticIn(float t) {
    return t * t;
}
float quadraticOut(float t) {
    return mirrored(quadraticIn, t);
}
float quadraticInOut(float t) {
    return joined(quadraticIn, t);
}

float cubicIn(float t) {
    return t * t * t;
}
float cubicOut(float t) {
    return mirrored(cubicIn, t);
}
float cubicInOut(float t) {
    return joined(cubicIn, t);
}

float quarticIn(float t) {
    return t * t * t * t;
}
float quarticOut(float t) {
    return mirrored(quarticIn, t);
}

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float sineOut(float t) {
    return mirrored(sineIn, t);
}
float sineInOut(float t) {
    return joined(sineIn, t);
}

float exponentialIn(float t) {
    // The power alone would start at about 0.001, so 0 is set outright.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}
float exponentialOut(float t) {
    return mirrored(exponentialIn, t);
}

float backIn(float t) {
    // Dips below 0 before it rises, to about -0.088 at 0.5.
    return t * t * (t + kBackOvershoot * (t - 1));
}
float backOut(float t) {
    return mirrored(backIn, t);
}
float backInOut(float t) {
    return joined(backIn, t);
}

// A fall and three bounces, each a quarter as high and half as long as the one before.
float bounceOut(float t) {
    constexpr float kLengthInFalls = 2.75f;
    const float time = t * kLengthInFalls;
    float apex = 0;
    float halfWidth = 1;
    // Steps from arc to arc, the arcs ending at 1, 2, 2.5 and 2.75. At 0.6 the time is 1.65, in
    // the arc around 1.5, which gives 1 - 0.25 + 0.0225 = 0.7725. The second condition stays on
    // the last arc when rounding carries the time past the end.
    while (time > apex + halfWidth && apex + halfWidth < kLengthInFalls) {
        apex += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return 1 - halfWidth * halfWidth + (time - apex) * (time - apex);
}

Curve elasticIn(float period) {
    // The cosine is 1 at the end, so the curve arrives exactly there. The period is the share of
    // progress that one swing takes, and must not be 0.
    return [period](float t) { return exponentialIn(t) * std::cos(2 * kPi * (1 - t) / period); };
}

Curve elasticOut(float period) {
    return [start = elasticIn(period)](float t) { return mirrored(start, t); };
}

Curve elasticInOut(float period) {
    return [start = elasticIn(period)](float t) { return joined(start, t); };
}

}  // namespace curve
