// Keeps what a child must see or take within reach of a finger: wholly inside the window, clear of
// a margin along its sides, and out from under the back arrow and the dots. A piece let go where a
// finger could not take it again slides back.
//
//     const Rect room = reachableFreeArea(*frame.gameNode);  // where the pieces wait
//     drag = Draggable::attach(*piece, {.onDrop = [this] { drag->pullIntoReach(); }});
#pragma once

#include <optional>
#include <vector>

#include "base/Geometry.h"

class Node;

// Along each side of the window, in window pixels: an edge of the glass that a finger cannot
// press well and where the eye does not look.
constexpr float kWindowMargin = 16;
// The same in the world's units, at the window's present size.
float windowMarginInWorld();
// The least width and height of what a finger taps, in the design's units, 1800 of which span the
// window's height at every shape: 44 pixels at 1024 x 768, where the game is drawn smallest.
constexpr float kLeastTouchSize = 44.0f * 1800 / 768;

// The window less the margin, in the coordinates of `node`, which is neither turned nor mirrored.
Rect reachableArea(const Node& node);
// The same below the band along the upper edge that the back arrow and the dots take, as
// `freeArea` of the game frame.
Rect reachableFreeArea(const Node& node);

// Where the back arrow and the dots of the screen that `node` is on are shown now, in the
// coordinates of `node`.
std::vector<Rect> frameCovers(const Node& node);

// The parts of `area` that a finger cannot reach well: the strips along it that lie outside
// `reachableArea` and the frame's covers. In the coordinates of `node`; `area` too.
std::vector<Rect> outOfReach(const Node& node, const Rect& area);

// The least move that brings `box` wholly into `area` and out from under each of `covers`: down
// below it, or beside it where down would leave the area. All in the same coordinates.
Vec2 moveIntoView(const Rect& box, const Rect& area, const std::vector<Rect>& covers);

// Where a piece let go must go, in its parent's space, for a finger to take it again: its anchor
// point 50 inside the window, and then all of it into `reachableArea`, out from under the frame.
// Nothing when it has no parent, or lies wholly in that area with its anchor point no more than a
// few pixels from where that point would go.
std::optional<Vec2> placeWithinReach(const Node& piece);
