// Points, sizes and rectangles in design units. The y axis points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

using Seconds = float;

// Layouts mix counts and lengths freely, so the constructors here take any kind of number.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(float(x)), y(float(y)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    friend constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    // Turned a quarter counter-clockwise.
    constexpr Vec2 perpendicular() const { return {-y, x}; }
    constexpr Vec2 lerp(Vec2 to, float t) const { return *this * (1 - t) + to * t; }
    float length() const { return std::sqrt(dot(*this)); }
    float distance(Vec2 other) const { return (*this - other).length(); }
    // In radians, counter-clockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    // The zero vector stays zero.
    Vec2 normalized() const { return *this == Vec2{} ? *this : *this / length(); }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(Number auto x, Number auto y, Number auto z)
        : x(float(x)), y(float(y)), z(float(z)) {}

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
};

// Points of a box as fractions of its size.
namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 MiddleBottom{0.5, 0};
inline constexpr Vec2 BottomRight{1, 0};
inline constexpr Vec2 MiddleLeft{0, 0.5};
inline constexpr Vec2 Middle{0.5, 0.5};
inline constexpr Vec2 MiddleRight{1, 0.5};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 MiddleTop{0.5, 1};
inline constexpr Vec2 TopRight{1, 1};
}  // namespace Anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(float(width)), height(float(height)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator+(Size by) const { return {width + by.width, height + by.height}; }
    constexpr Size operator-(Size by) const { return {width - by.width, height - by.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }

    constexpr Vec2 at(Vec2 anchor) const { return {width * anchor.x, height * anchor.y}; }
    constexpr Vec2 middle() const { return at(Anchor::Middle); }
    // The largest scale at which this still fits into `frame`.
    constexpr float scaleToFit(Size frame) const {
        return std::min(frame.width / width, frame.height / height);
    }
    // The smallest scale at which this covers `frame`.
    constexpr float scaleToCover(Size frame) const {
        return std::max(frame.width / width, frame.height / height);
    }
};

// Edges count as inside, so rectangles that only touch intersect.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : origin(x, y), size(width, height) {}
    static constexpr Rect around(Vec2 middle, Size size) { return {middle - size.middle(), size}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 at(Vec2 anchor) const { return origin + size.at(anchor); }
    constexpr Vec2 middle() const { return at(Anchor::Middle); }

    constexpr bool contains(Vec2 point) const {
        return minX() <= point.x && point.x <= maxX() && minY() <= point.y && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() &&  //
               minY() <= other.maxY() && other.minY() <= maxY();
    }
    // What the two have in common. Where they do not meet, it has no width or no height.
    constexpr Rect overlap(const Rect& other) const {
        const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
        const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
        return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
    }
    constexpr float overlapArea(const Rect& other) const {
        const Size common = overlap(other).size;
        return common.width * common.height;
    }
    constexpr Rect united(const Rect& other) const {
        const Vec2 low{std::min(minX(), other.minX()), std::min(minY(), other.minY())};
        const Vec2 high{std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())};
        return {low, {high.x - low.x, high.y - low.y}};
    }
    constexpr Rect grown(float margin) const {
        return around(middle(), size + Size{2 * margin, 2 * margin});
    }
};
