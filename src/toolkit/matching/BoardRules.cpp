/*
 * Works out card places from plain points, sizes and rectangles, and keeps no state between calls.
 * A loose card is drawn back towards the centre of the safe area; a card it lands on gets a first
 * place from `pushedPlace`, which may be out of bounds or still too close. `keptWhole`, `clearOf`
 * and `nearestFreePlace` then correct that place, each working on the result of the one before.
 */
#include "toolkit/matching/BoardRules.h"

#include <algorithm>
#include <cmath>

namespace matching {
namespace {

constexpr float kSideMargin = 0.2f;  // of a card's width
constexpr float kEndMargin = 0.1f;   // of a card's height
constexpr float kSamePlace = 0.5f;   // nearer than this, two cards lie on one place
constexpr float kPushFactor = 1.7f;
constexpr float kClearance = 1;  // beyond the least distance apart, which rounding could cut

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

    // With a centre of (500, 400) and half sizes of 480 and 380, the point (1100, 400) has angle
    // 0, so `toSide` is 480 and `toEnd` is infinite. The distance of 600 exceeds the limit of 480,
    // and the point becomes (980, 400).
    const float distance = centre.distance(point);
    const float angle = std::atan2(point.y - centre.y, point.x - centre.x);
    const float toSide = halfWidth / std::cos(angle);  // along the line, signed
    const float toEnd = halfHeight / std::sin(angle);
    const float limit = std::abs(toEnd) < std::abs(toSide) ? std::abs(toEnd) : std::abs(toSide);
    if (distance <= limit) return point;
    // The line meets a side before it meets the top or bottom, so x is set exactly on that side
    // and only y follows the angle.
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
    // For a 100 by 200 card the radius is 50, so cards 100 or more apart are left alone. At a
    // distance of 60 the reach is 68 and the card ends 115.6 from the dropped one, measured from
    // that card and not from its own old place.
    const float reach = distance * distance / (4 * radius) + radius;
    return dropped + away * (kPushFactor * reach);
}

Vec2 keptWhole(Vec2 point, const Rect& room, Size shownSize) {
    const auto keep = [](float at, float low, float high) {
        // `std::clamp` needs low not above high, which fails when the card is larger than the
        // room: a width of 1200 in a room from 0 to 1000 gives 600 and 400, and so the middle,
        // 500.
        return low <= high ? std::clamp(at, low, high) : (low + high) / 2;
    };
    const Size half = shownSize / 2;
    return {keep(point.x, room.minX() + half.width, room.maxX() - half.width),
            keep(point.y, room.minY() + half.height, room.maxY() - half.height)};
}

// Cards exactly `apart` on either axis do not overlap, so being clear in one direction is enough.
bool overlaps(Vec2 one, Vec2 other, Size apart) {
    return std::abs(one.x - other.x) < apart.width && std::abs(one.y - other.y) < apart.height;
}

Vec2 clearOf(Vec2 dropped, Vec2 wanted, Size apart, const Rect& middles) {
    const Vec2 kept = keptWhole(wanted, middles, {});
    if (!overlaps(dropped, kept, apart)) return kept;
    std::optional<Vec2> nearest;
    const Size away = apart + Size(kClearance, kClearance);
    for (const Vec2 side :
         {Vec2(dropped.x + away.width, kept.y), Vec2(dropped.x - away.width, kept.y),
          Vec2(kept.x, dropped.y + away.height), Vec2(kept.x, dropped.y - away.height)}) {
        // Keeping a place within `middles` can bring it back over the dropped card, so it is
        // tested again. With the dropped card at x 500 and 120 to keep, the place at 621 is cut to
        // 600 if `middles` ends there, and is passed over.
        const Vec2 place = keptWhole(side, middles, {});
        if (overlaps(dropped, place, apart)) continue;
        if (!nearest || place.distance(wanted) < nearest->distance(wanted)) nearest = place;
    }
    return nearest.value_or(kept);
}

Vec2 nearestFreePlace(Vec2 wanted, const std::vector<TakenPlace>& taken, const Rect& middles,
                      float step) {
    // How much of the room that must stay clear about a taken place a card at `place` takes: of
    // the one it takes most of.
    const auto crowding = [&](Vec2 place) {
        float most = 0;
        for (const auto& [other, apart] : taken) {
            const float across = std::max(0.0f, apart.width - std::abs(other.x - place.x));
            const float upward = std::max(0.0f, apart.height - std::abs(other.y - place.y));
            most = std::max(most, across * upward);
        }
        return most;
    };
    // Zero means clear of every taken place, as a gap on one axis makes the product zero.
    float least = crowding(wanted);
    if (least == 0) return wanted;
    Vec2 best = wanted;
    // `step` must be above zero for the loops to end. The scan goes on after a clear point is
    // found, because a later one may lie nearer to `wanted`. If `middles` is empty, `wanted` comes
    // back unchanged.
    for (float y = middles.minY(); y <= middles.maxY(); y += step) {
        for (float x = middles.minX(); x <= middles.maxX(); x += step) {
            const Vec2 place{x, y};
            const float crowded = crowding(place);
            if (crowded < least ||
                (crowded == least && place.distance(wanted) < best.distance(wanted))) {
                least = crowded;
                best = place;
            }
        }
    }
    return best;
}

}  // namespace matching
