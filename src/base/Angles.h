// Turns as geometry measures them: in radians, counter-clockwise. Nodes turn clockwise, in degrees.
#pragma once

#include <numbers>

inline constexpr float kHalfTurn = std::numbers::pi_v<float>;
inline constexpr float kFullTurn = 2 * kHalfTurn;
inline constexpr float kQuarterTurn = kHalfTurn / 2;

constexpr float degreesFromRadians(float radians) {
    return radians * 180 / kHalfTurn;
}
