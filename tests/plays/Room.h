// The room that a child's eyes and fingers need on a screen, read from the nodes and the painter's
// record: what is to be seen or touched stands clear of the window's sides, and what is to be
// picked up or tapped is large enough for a finger and apart from its neighbours. Each is a plain
// check of the screen as it stands, for any screen's test.
#pragma once

#include "plays/OnScreen.h"

// Window pixels between what a child must see or touch and the window's sides.
inline constexpr float kLeastSideMargin = 16;
// What a child picks up or taps is at least this many pixels across at 1024 x 768, and as large
// at the other shapes beside the window's height.
inline constexpr float kLeastTouchPixels = 44;
// Neighbours that take touches stand this many pixels apart at 1024 x 768, at least: a gap that
// shows between two keys, as between those of the counting game's pad.
inline constexpr float kLeastTouchGapPixels = 3;

// The same lengths in the design's units, which are 1800 to the window's height at every shape.
float leastTouchSize();
float leastTouchGap();

// Texts, what takes touches and the pieces to see that lie in the window but nearer to one of
// its sides than `kLeastSideMargin`, where they are drawn: what lies outside or is cut by an edge
// is `outOfReach`'s. What takes touches over more than half the window is a surface to draw or
// drop on, as a tracing field, and is held by none of these rules.
std::vector<Finding> nearTheSides(float pixelsPerUnit, const Painting* painting = nullptr);
// The frame's own parts, the back arrow, the dots and the menus' coin tab, that stand nearer to
// one of the window's sides than `kLeastSideMargin`, or beyond it, where their pictures' pixels
// show: a child reads and taps them as any key. The developer's skip button takes touches, and is
// held by `nearTheSides`.
std::vector<Finding> frameNearTheSides(float pixelsPerUnit, const Painting* painting = nullptr);
// What takes touches, but for a surface, that is narrower or lower
// than `leastTouchSize`, by the box that takes the touch as the clips above it let it show.
std::vector<Finding> smallToTouch(float pixelsPerUnit);
// Pairs of pieces that take touches whose drawn parts lie nearer to each other than
// `leastTouchGap`, or touch, or overlap by less than makes one lie over the other (that is
// `piecesOverOthers`'s). Each is told once, with the neighbour as `over`.
std::vector<Finding> crowdedPieces(float pixelsPerUnit, const Painting* painting = nullptr);
