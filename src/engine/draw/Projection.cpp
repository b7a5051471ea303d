/*
 * Converts between a scene's units and the window's pixels. `Viewport` fits the scene into the
 * middle of the window and supplies the matrix for it; the free functions take 3×3 matrices and
 * find out how these place, stretch or tilt a flat space. Points keep their w until the last
 * moment, so flat and turned things share the same code.
 */
#include "engine/draw/Projection.h"

#include <glm/common.hpp>

#include "engine/Stage.h"

namespace {

constexpr int kFarPixel = 1 << 14;  // beyond any window, and small enough for areas to fit an int
constexpr float kNearestW = 1e-3f;
constexpr float kTolerance = 1e-6f;

int nearestPixelEdge(float position) {
    // A pixel belongs to a box if its centre does: an edge at 2.5 gives 2, one at 2.6 gives 3.
    // Both ends round alike, so boxes that touch neither overlap nor leave a gap. Clamping comes
    // first, as converting a float beyond the range of an int is undefined.
    return int(std::ceil(std::clamp<float>(position, -kFarPixel, kFarPixel) - 0.5f));
}

Vec2 middleOf(const PixelRect& rect) {
    return Vec2(rect.left + rect.right, rect.bottom + rect.top) / 2;
}

}  // namespace

float Viewport::pixelsPerUnit() const {
    return scene.scaleToFit({window.width(), window.height()});
}

PixelRect Viewport::pixels() const {
    // A scene of 400 by 300 in a window of 1000 by 600 has a scale of 2 and fills the columns from
    // 100 to 900.
    const Rect shown = Rect::around(middleOf(window), scene * pixelsPerUnit());
    return {nearestPixelEdge(shown.minX()), nearestPixelEdge(shown.minY()),
            nearestPixelEdge(shown.maxX()), nearestPixelEdge(shown.maxY())};
}

Vec2 Viewport::toWorld(Vec2 pixel) const {
    // Undoes `projection` for points at depth 0.
    return scene.middle() + (pixel - middleOf(window)) / pixelsPerUnit();
}

glm::mat4 Viewport::projection() const {
    const float scale = pixelsPerUnit();
    const Vec2 middle = middleOf(window);
    const Vec2 origin = middle - scene.middle() * scale;
    // Makes w equal to 1 + z · nearness. Halfway to the eye w is 0.5, so things look twice as
    // large, and at the eye it is 0. The third column carries the window's middle, so that this is
    // where perspective converges.
    const float nearness = -1 / (kEyeDistanceInHeights * scene.height);
    return {glm::vec4(scale, 0, 0, 0), glm::vec4(0, scale, 0, 0),
            glm::vec4(middle.x, middle.y, 0, 1) * nearness, glm::vec4(origin.x, origin.y, 0, 1)};
}

glm::vec3 project(const glm::mat3& toPixels, Vec2 point) {
    return toPixels * glm::vec3(point.x, point.y, 1);
}

std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {rect.at(Anchor::BottomLeft), rect.at(Anchor::BottomRight), rect.at(Anchor::TopRight),
            rect.at(Anchor::TopLeft)};
}

bool hasArea(const Rect& rect) {
    return rect.size.width > 0 && rect.size.height > 0;
}

bool isUpright(const glm::mat3& toPixels) {
    const auto isZero = [](float value) { return std::abs(value) < kTolerance; };
    // Rounding is forgiven in the slant but not in the last row, where any difference would make w
    // vary or differ from 1.
    return isZero(toPixels[0].y) && isZero(toPixels[1].x) &&  //
           toPixels[0].z == 0 && toPixels[1].z == 0 && toPixels[2].z == 1;
}

float densityOf(const glm::mat3& toPixels) {
    const glm::vec3 origin = toPixels[2] / std::max(toPixels[2].z, kNearestW);
    const auto stretch = [&](const glm::vec3& axis) {
        return Vec2(axis.x - origin.x * axis.z, axis.y - origin.y * axis.z).length();
    };
    return std::max(stretch(toPixels[0]), stretch(toPixels[1]));
}

PixelRect pixelsAround(std::span<const glm::vec3> points) {
    // Starts inside out, so that the first point sets both corners, and no points at all give an
    // empty box.
    glm::vec2 low(kFarPixel);
    glm::vec2 high(-kFarPixel);
    for (const glm::vec3& point : points) {
        // A NaN or an infinity in any coordinate spoils the sum, so one test covers all three.
        if (!std::isfinite(point.x + point.y + point.z)) return {};
        // A point level with the eye or behind it has no pixel to divide out, so the box becomes
        // the largest possible rather than one that misses something.
        if (point.z < kNearestW) return {-kFarPixel, -kFarPixel, kFarPixel, kFarPixel};
        const glm::vec2 pixel = glm::vec2(point) / point.z;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return {nearestPixelEdge(low.x), nearestPixelEdge(low.y), nearestPixelEdge(high.x),
            nearestPixelEdge(high.y)};
}

PixelRect pixelsAround(const glm::mat3& toPixels, const Rect& rect) {
    std::array<glm::vec3, 4> corners;
    std::ranges::transform(cornersOf(rect), corners.begin(),
                           [&](Vec2 corner) { return project(toPixels, corner); });
    return pixelsAround(corners);
}
