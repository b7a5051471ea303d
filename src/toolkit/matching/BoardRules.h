// Where a loose card goes on a matching board, as plain values: back inside the safe area when it
// was let go near an edge, and away from a card that was dropped onto it, wholly on the screen and
// clear of the card that pushed it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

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

// `point`, moved the least that a card shown at `shownSize` with its middle there lies wholly in
// `room`; the middle of `room` where the card is larger than it.
Vec2 keptWhole(Vec2 point, const Rect& room, Size shownSize);

// Whether cards with these middles overlap, when they must lie `apart` across or upward.
bool overlaps(Vec2 one, Vec2 other, Size apart);

// Where a card pushed from a card that rests at `dropped` may lie: `wanted`, kept within `middles`,
// where it is clear of that card; else the nearest such place beside, above or below it; `wanted`
// kept within `middles` when there is none.
Vec2 clearOf(Vec2 dropped, Vec2 wanted, Size apart, const Rect& middles);

// A card that lies at `middle` and must keep `apart` from the card that is to rest at `place`.
struct TakenPlace {
    Vec2 place;
    Size apart;
};

// `wanted` when it lies clear of every taken place; else the nearest point of `middles`, on a grid
// of `step`, that does. On a board too full for any, the point that lies least over the one it
// lies most over.
Vec2 nearestFreePlace(Vec2 wanted, const std::vector<TakenPlace>& taken, const Rect& middles,
                      float step);

}  // namespace matching
