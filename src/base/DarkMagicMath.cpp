#include "base/DarkMagicMath.h"

#include <cmath>
#include <numbers>

namespace zavedorovu {
namespace {

constexpr double kShortestLength = 1e-9;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kFarTurns = 4;

}  // namespace

Vec2 DarkMagicMath::Normalized(Vec2 point) {
    return point.length() < kShortestLength ? Vec2() : point.normalized();
}

Size DarkMagicMath::Normalized(Size size) {
    const Vec2 unit = Normalized(Vec2(size.width, size.height));
    return {unit.x, unit.y};
}

// A turn at a time, rounding after each, so that an angle on the line stays on it: with a
// centre of a half turn, 0 stays about 0 rather than becoming a whole turn. One that lies many
// turns away is first brought near at once, so that no loop can run for long.
float DarkMagicMath::NormalizedAngle(float angle, float center) {
    if (std::abs(double(angle) - center) > kFarTurns * kTurn) {
        angle = static_cast<float>(center + std::remainder(double(angle) - center, kTurn));
    }
    const double lowest = center - std::numbers::pi;
    const double highest = center + std::numbers::pi;
    while (angle <= lowest) angle = static_cast<float>(angle + kTurn);
    while (angle >= highest) angle = static_cast<float>(angle - kTurn);
    return angle;
}

float DarkMagicMath::Atan2OfPoint(Vec2 point) {
    return static_cast<float>(std::atan2(double(point.y), double(point.x)));
}

}  // namespace zavedorovu
