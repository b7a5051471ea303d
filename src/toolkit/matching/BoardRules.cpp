#include "toolkit/matching/BoardRules.h"

#include <algorithm>
#include <cmath>

namespace matching {
namespace {

constexpr float kSideMargin = 0.2f;  // of a card's width
constexpr float kEndMargin = 0.1f;   // of a card's height
constexpr float kSamePlace = 0.5f;   // nearer than this, two cards lie on one place
constexpr float kPushFactor = 1.7f;

float sign(float value) {
    return float((value > 0) - (value < 0));
}

}  // namespace

Rect safeRect(const Rect& area, Size cardSize) {
    const Size margin{kSideMargin * cardSize.width, kEndMargin * cardSize.height};
    return {area.origin + Vec2(margin.width, margin.height), area.size - margin * 2};
}

Vec2 safePointForBoundary(Vec2 point, const Rect& area, Size cardSize) {
    const Rect safe = safeRect(area, cardSize);
    const Vec2 centre = safe.middle();
    const float halfWidth = safe.size.width / 2;
    const float halfHeight = safe.size.height / 2;

    const float distance = centre.distance(point);
    const float angle = std::atan2(point.y - centre.y, point.x - centre.x);
    const float toSide = halfWidth / std::cos(angle);  // along the line, signed
    const float toEnd = halfHeight / std::sin(angle);
    const float limit = std::abs(toEnd) < std::abs(toSide) ? std::abs(toEnd) : std::abs(toSide);
    if (distance <= limit) return point;
    if (std::abs(toEnd) > std::abs(toSide)) {
        return {centre.x + halfWidth * sign(toSide), centre.y + std::sin(angle) * limit};
    }
    return {centre.x + std::cos(angle) * limit, centre.y + halfHeight * sign(toEnd)};
}

std::optional<Vec2> pushedPlace(Vec2 dropped, Vec2 other, Size cardSize,
                                const std::function<float()>& drawAngle) {
    Vec2 away = (other - dropped).normalized();
    if (away.length() < kSamePlace) {
        const float angle = drawAngle();
        away = {std::cos(angle), std::sin(angle)};
    }
    const float radius = std::min(cardSize.width, cardSize.height) / 2;
    const float distance = dropped.distance(other);
    if (distance >= 2 * radius) return std::nullopt;
    const float reach = distance * distance / (4 * radius) + radius;
    return dropped + away * (kPushFactor * reach);
}

}  // namespace matching
