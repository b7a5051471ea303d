/*
 * Draws random points one by one and compares each with those already placed, either keeping the
 * best of ten or redrawing until the gap is wide enough. A count of zero or less gives an empty
 * list.
 */
#include "games/eggquiz/views/Scatter.h"

#include <limits>

#include "base/Random.h"

namespace EggQuiz {
namespace {

constexpr int kCandidates = 10;
constexpr int kMostDraws = 10001;

float distanceToNearest(Vec2 place, const std::vector<Vec2>& others) {
    // Infinity makes the first place acceptable wherever it falls, as there is nothing to be near
    // to.
    float nearest = std::numeric_limits<float>::infinity();
    for (const Vec2 other : others) nearest = std::min(nearest, place.distance(other));
    return nearest;
}

}  // namespace

std::vector<Vec2> scatterFarApart(int count, const Rect& field) {
    std::vector<Vec2> places;
    while (std::ssize(places) < count) {
        std::vector<Vec2> candidates(kCandidates);
        std::ranges::generate(candidates, [&] { return randomPointIn(field); });
        places.push_back(std::ranges::max(
            candidates, {}, [&](Vec2 place) { return distanceToNearest(place, places); }));
    }
    return places;
}

std::vector<Vec2> scatterAtLeastApart(int count, const Rect& field, float distance) {
    std::vector<Vec2> places;
    while (std::ssize(places) < count) {
        Vec2 place = randomPointIn(field);
        // The first draw counts too, so at most 10000 more follow. After that the last point is
        // kept even if it is too near, which ends the loop when the field is too crowded.
        for (int draw = 1; draw < kMostDraws && distanceToNearest(place, places) < distance;
             ++draw) {
            place = randomPointIn(field);
        }
        places.push_back(place);
    }
    return places;
}

}  // namespace EggQuiz
