// Curves that map an action's progress, from 0 to 1, to the progress shown. Use with `ease`.
#pragma once

#include <functional>

using Curve = std::function<float(float)>;

namespace curve {

inline constexpr float kElasticPeriod = 0.3f;

Curve in(float rate);     // t to the power of `rate`
Curve out(float rate);    // t to the power of 1 / `rate`: a brisk start
Curve inOut(float rate);  // `in`, then its mirror image

float quadraticIn(float t);
float quadraticOut(float t);
float quadraticInOut(float t);
float cubicIn(float t);
float cubicOut(float t);
float cubicInOut(float t);
float quarticIn(float t);
float quarticOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceOut(float t);

Curve elasticIn(float period = kElasticPeriod);
Curve elasticOut(float period = kElasticPeriod);
Curve elasticInOut(float period = kElasticPeriod);

}  // namespace curve
