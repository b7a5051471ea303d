/*
 * Implements rectangles whose origin may be any corner, since a negative size runs left or down
 * from it. The operations therefore work on the lowest and highest coordinates instead of on
 * origin and size.
 */
#include "base/AARect.h"

#include <fmt/format.h>

#include <limits>

#include "base/Repr.h"

namespace {

bool isClose(float a, float b) {
    // The tolerance is absolute, about 1.2e-7, so two values of 1 or more pass only when
    // identical.
    return std::abs(a - b) < std::numeric_limits<float>::epsilon();
}

AARect spanning(Vec2 low, Vec2 high) {
    return {low, {high.x - low.x, high.y - low.y}};
}

}  // namespace

bool AARect::operator==(const AARect& other) const {
    return isClose(origin.x, other.origin.x) && isClose(origin.y, other.origin.y) &&
           isClose(size.width, other.size.width) && isClose(size.height, other.size.height);
}

bool AARect::contains(Vec2 point) const {
    return minX() <= point.x && point.x <= maxX() && minY() <= point.y && point.y <= maxY();
}

AARect AARect::intersection(const AARect& other) const {
    const Rect common = upright().overlap(other.upright());
    // Rectangles that merely touch have a common width or height of 0 and so give zero().
    return common.size.width > 0 && common.size.height > 0 ? AARect(common) : zero();
}

Rect AARect::upright() const {
    return spanning({minX(), minY()}, {maxX(), maxY()});
}

AARect AARect::union_(const AARect& other) const {
    // For example, (0, 0, 2, 2) and (5, 5, -1, 1) give (0, 0, 5, 6).
    return spanning({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                    {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
}

std::string AARect::__repr__() const {
    using zavedorovu::repr;
    return fmt::format("AARect(origin: {}, size: {})", repr(origin), repr(size));
}
