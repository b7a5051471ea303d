// Where a loose card goes on a matching board, as plain values: back inside the safe area when it
// was let go near an edge, and away from a card that was dropped onto it.
#pragma once

#include <functional>
#include <optional>

#include "base/Geometry.h"

namespace matching {

// What the cards may not leave: `area` less a fifth of a card at the left and right and a tenth
// of a card at the bottom and top.
Rect safeRect(const Rect& area, Size cardSize);

// `point`, or where the line from the safe rectangle's centre to it leaves that rectangle.
Vec2 safePointForBoundary(Vec2 point, const Rect& area, Size cardSize);

// Where a card at `other` is pushed when a card is dropped at `dropped`; nowhere when it lies too
// far away to be moved. `drawAngle` is asked for the way, in radians, to push a card that lies
// exactly under the dropped one. The answer may still lie outside the safe area.
std::optional<Vec2> pushedPlace(Vec2 dropped, Vec2 other, Size cardSize,
                                const std::function<float()>& drawAngle);

}  // namespace matching
