#include "base/DarkMagicMath.h"

#include <numbers>

namespace zavedorovu {
namespace {

constexpr double kShortestLength = 1e-9;
constexpr double kTurn = 2 * std::numbers::pi;

}  // namespace

Vec2 DarkMagicMath::Normalized(Vec2 point) {
    return point.length() < kShortestLength ? Vec2() : point.normalized();
}

Size DarkMagicMath::Normalized(Size size) {
    const Vec2 unit = Normalized(Vec2(size.width, size.height));
    return {unit.x, unit.y};
}

float DarkMagicMath::NormalizedAngle(float angle, float center) {
    const double turns = std::floor((double(angle) - center) / kTurn + 0.5);
    return static_cast<float>(angle - turns * kTurn);
}

float DarkMagicMath::Atan2OfPoint(Vec2 point) {
    return static_cast<float>(std::atan2(double(point.y), double(point.x)));
}

}  // namespace zavedorovu
