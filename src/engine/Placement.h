// How a node is set up as it is added, in one statement. What is not named stays as it is. The
// fields must be named in this order:
//
//     board = add(Sprite::create(kBoard), {.at = {1280, 900}, .anchor = Anchor::Middle, .z = 1});
#pragma once

#include <optional>
#include <string>

#include "base/Color.h"
#include "base/Geometry.h"

// An optional point or size that can be written as `{x, y}`.
template <class Pair>
struct OptionalPair : std::optional<Pair> {
    using std::optional<Pair>::optional;
    OptionalPair(Number auto first, Number auto second)
        : std::optional<Pair>(Pair(first, second)) {}
};

struct Placement {
    OptionalPair<Vec2> at;
    OptionalPair<Vec2> anchor;
    OptionalPair<Size> size;
    std::optional<float> scale;
    std::optional<float> rotation;
    std::optional<int> opacity;
    std::optional<Color> color;
    std::optional<bool> visible;
    std::optional<int> z;
    std::optional<std::string> name;
    std::optional<int> tag;
};
