// An axis-aligned rectangle whose width and height may be negative. Its edges belong to it.
#pragma once

#include <string>

#include "base/Geometry.h"

struct AARect {
    Vec2 origin;
    Size size;

    AARect() = default;
    AARect(Vec2 origin, Size size) : origin(origin), size(size) {}
    AARect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    AARect(const Rect& rect) : origin(rect.origin), size(rect.size) {}
    static AARect zero() { return {}; }

    operator Rect() const { return {origin, size}; }
    // Whether it has both width and height.
    explicit operator bool() const { return size.width != 0 && size.height != 0; }

    // Equal to within the precision of a float.
    bool operator==(const AARect& other) const;
    bool operator==(const Rect& other) const { return *this == AARect(other); }

    float area() const { return std::abs(size.width * size.height); }
    float minX() const { return origin.x + std::min(size.width, 0.0f); }
    float midX() const { return origin.x + size.width / 2; }
    float maxX() const { return origin.x + std::max(size.width, 0.0f); }
    float minY() const { return origin.y + std::min(size.height, 0.0f); }
    float midY() const { return origin.y + size.height / 2; }
    float maxY() const { return origin.y + std::max(size.height, 0.0f); }

    bool contains(Vec2 point) const;

    // The zero rectangle when the two share no area.
    AARect intersection(const AARect& other) const;
    AARect& intersectionUpdate(const AARect& other) { return *this = intersection(other); }
    // Covers empty rectangles too: the union with the zero rectangle holds the point (0, 0).
    AARect union_(const AARect& other) const;
    AARect& unionUpdate(const AARect& other) { return *this = union_(other); }

    std::string __repr__() const;

private:
    // The same rectangle with a width and height of at least 0.
    Rect upright() const;
};
