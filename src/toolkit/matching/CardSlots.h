// Where the cards of a matching game lie: spread-out points inside a rectangle, chosen from a
// jittered grid so that no two cards cover each other more than they must.
#pragma once

#include <cstddef>
#include <vector>

#include "base/Geometry.h"

namespace matching {

// A grid of points 1.4 cards apart across and 1.2 cards apart upward, each moved at random by up to
// an eighth of a card, then random points within the rectangle until there are at least `count`.
// Column by column, each from the bottom up, the free points last.
std::vector<Vec2> candidatePointsInBoundary(std::size_t count, const Rect& boundary, Size cardSize);

// Exactly `count` different candidates: of 20 random draws, the one whose points lie furthest
// apart. In the order drawn.
std::vector<Vec2> pointsInBoundary(std::size_t count, const Rect& boundary, Size cardSize);

// Points for cards shown at `shownSize` that neither cover each other nor reach out of the
// rectangle, `gap` apart at least: the middles of the cells of the grid of such cards that leaves
// most room about each, each moved at random within half its cell's room, chosen as
// `pointsInBoundary` chooses. Where not
// even `count` such cards fit, as `pointsInBoundary` lays them for cards of `shownSize`.
std::vector<Vec2> pointsApartInBoundary(std::size_t count, const Rect& boundary, Size shownSize,
                                        float gap);

// How many cards shown at `shownSize` the rectangle holds on a grid, `gap` apart and wholly in it.
std::size_t mostCardsApart(const Rect& boundary, Size shownSize, float gap);

}  // namespace matching

// The builders of the matching games, which all lay their cards out alike.
struct CardSlotBuilder {
    std::vector<Vec2> candidatePointsInBoundary(std::size_t count, const Rect& boundary,
                                                Size cardSize) const {
        return matching::candidatePointsInBoundary(count, boundary, cardSize);
    }
    std::vector<Vec2> pointsInBoundary(std::size_t count, const Rect& boundary,
                                       Size cardSize) const {
        return matching::pointsInBoundary(count, boundary, cardSize);
    }
};
using LMCardSlotBuilder = CardSlotBuilder;
using NMCardSlotBuilder = CardSlotBuilder;
