// The numbers of balloon tapping: a tap's beside its balloon and a count's where a balloon flew or
// a bubble popped, each on a round plate of its own, drifting up, and kept whole in the window.
#pragma once

#include <string_view>
#include <vector>

#include "base/Palette.h"
#include "engine/Node.h"

namespace tapping {

inline constexpr char kNumberName[] = "number";  // every number on the field, a tap's, a count's
inline constexpr float kRise = 50;               // how far a number drifts up as it comes
inline constexpr Seconds kRiseTime = 0.7f;
// Between a number or a balloon and the window's edge or the frame's band: 16 pixels at 1024 x 768.
inline constexpr float kEdgeMargin = 40;
// Each number stands on a plate of its own, so that it reads on a balloon of any colour, on the sky
// and on the night: the taps' dark numbers on cream, the bubbles' pale counts on ink.
inline constexpr Color kTapPlate = palette::kCream;
inline constexpr Color kCountPlate = palette::kInk;
inline constexpr float kPlatePadding = 18;

// A number on a rounded plate, the two together in one node that rises. Its size is the plate's,
// and its place the plate's middle.
struct Tag {
    Node* node;
    Size size;
};

// `content` on a plate around `letters`, the width and the height of its letters, `padding` beyond
// them, above every balloon, named `name` in the plate.
Tag addPlated(Node& parent, std::string_view name, Ref<Node> content, Size letters, Color plate,
              Vec2 at, float padding = kPlatePadding);
// The number written in the game's font, of `size` and `color`, on a plate.
Tag addTag(Node& parent, std::string_view name, int number, float size, Color color, Color plate,
           Vec2 at);

// Where in the game node a number of this size may stand around `point`, nearest to it: inside
// the window and below the back button and the dots, so that the number next to a large balloon
// at the edge of its area is whole. `rise` is how far it will drift up.
Vec2 inView(Vec2 point, Size size, const Node& gameNode, float rise = 0);

// What the numbers on the field other than `except` take, each up to where it rises.
std::vector<Rect> numbersOn(const Node& field, const Node* except);

}  // namespace tapping
