// The room that a child's eyes and fingers need on a screen, read from the nodes and the painter's
// record: what is to be seen or touched stands clear of the window's sides. Each is a plain check
// of the screen as it stands, for any screen's test.
#pragma once

#include "plays/OnScreen.h"

// Window pixels between what a child must see or touch and the window's sides.
inline constexpr float kLeastSideMargin = 16;
// Texts, what takes touches and the pieces to see that lie in the window but nearer to one of
// its sides than `kLeastSideMargin`, where they are drawn: what lies outside or is cut by an edge
// is `outOfReach`'s. What takes touches over more than half the window is a surface to draw or
// drop on, as a tracing field, and is not held.
std::vector<Finding> nearTheSides(float pixelsPerUnit, const Painting* painting = nullptr);
