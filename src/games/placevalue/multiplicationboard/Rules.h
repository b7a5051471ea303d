// The multiplication board's rules, apart from its pictures: the lamps' colours, where the bulb
// strings hang before they are picked, the room of the written sums and the length of the fact.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace zavedorovu::multiplicationboard {

// "bulb_g", "bulb_r" or "bulb_y" for lamp `index` (from the top) of a string of `count` lamps:
// an odd string cycles green, red and yellow, an even one alternates green and red.
std::string lampColour(int count, int index);

// The middles of `multiplier` strings of `size` hung in `room`, the felt right of the window:
// spread evenly across it in random order, each at a random height. Strings that do not fit side
// by side hang evenly over each other, each partly shown. Empty when even that leaves too little
// of each string to see.
std::optional<std::vector<Vec2>> placeStrings(Size size, int multiplier, Rect room);
// How many of `multiplier` strings of `size` wait side by side at their own size in `width`, each
// clear of the next, so that each is large enough to pick up: the others come onto the board one
// by one, each where a string was taken from.
int stringsAtOnce(Size size, int multiplier, float width);
// The scale, at most 1, at which `multiplier` strings of `size` wait in `room` side by side, none
// over another. A string grows to its own size when it is picked up.
float waitingScale(Size size, int multiplier, Rect room);

// The felt that `multiplier` strings of `size` need to wait on side by side, with room to hang at
// different heights, within `most` and never smaller than `least`: a board as large as the
// largest sum left one string lost on an empty board.
Size feltFor(Size size, int multiplier, Size least, Size most);

// The gap between the terms of the running sum: 80 for one string, none for nine.
float termGap(int multiplier);

// The spoken fact takes half of each of its five voices, and two seconds of flights.
struct FactVoices {
    Seconds multiplicand, times, multiplier, equals, product;
};
Seconds factTime(const FactVoices& voices);

}  // namespace zavedorovu::multiplicationboard
