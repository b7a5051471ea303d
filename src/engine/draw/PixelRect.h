// Whole pixels: from `left` and `bottom` up to, but not including, `right` and `top`.
#pragma once

#include <algorithm>

// Does the arithmetic of pixel boxes, in which an empty or inverted box is a valid value.
struct PixelRect {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool operator==(const PixelRect&) const = default;

    int width() const { return right - left; }
    int height() const { return top - bottom; }
    bool isEmpty() const { return right <= left || top <= bottom; }
    // Without the test, a box inverted both ways, -2 by -3, would have an area of 6.
    int area() const { return isEmpty() ? 0 : width() * height(); }

    PixelRect within(const PixelRect& other) const {
        // Boxes that do not meet give an inverted one: 0 to 3 and 5 to 8 become 5 to 3.
        return {std::max(left, other.left), std::max(bottom, other.bottom),
                std::min(right, other.right), std::min(top, other.top)};
    }
    PixelRect united(const PixelRect& other) const {
        // Otherwise an empty box at 0, 0 would stretch the result to the origin.
        if (isEmpty() || other.isEmpty()) return isEmpty() ? other : *this;
        return {std::min(left, other.left), std::min(bottom, other.bottom),
                std::max(right, other.right), std::max(top, other.top)};
    }
};
