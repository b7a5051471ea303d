// The counting game's rules as plain values: what lies on the field, where, and how it is
// recounted.
#pragma once

#include <string>
#include <vector>

#include "base/Geometry.h"
#include "games/counting/counting/LevelData.h"

namespace zavedorovu::counting {

inline constexpr Size kFieldSize{1280, 1750};

// One of `count` equal strips across the field, from the top.
struct Band {
    int index = 0;
    int count = 1;

    bool operator==(const Band&) const = default;
};

// A stone or a branch that is to be laid out.
struct Thing {
    std::string name;  // of its picture and its shadow
    int weight = 1;
    Band band;
};

// The branches and then the stones, grouped by fives so that the child can learn to see them so.
std::vector<Thing> thingsFor(const Problem& problem);

// A place in the band for a thing of this size: of a few random ones, the least taken, and more
// are tried while each of them overlaps what is taken or comes close to it.
Rect findPlace(Size size, Band band, const std::vector<Rect>& taken);

// What a thing needs of the field.
struct Lot {
    Size size;
    Band band;
};

// Places for the lots, in order, clear of `taken` and of each other. A thing placed early can
// leave a later one no room, so a layout in which one had to come close to another is laid out
// afresh, a few times, and the least crowded kept.
std::vector<Rect> findPlaces(const std::vector<Lot>& lots, const std::vector<Rect>& taken);

// What the recount needs to know of a thing on the field.
struct Tally {
    int value = 0;  // on its badge; 0 when the child has not counted it
    int weight = 1;
    Vec2 position;
};

struct RecountStep {
    int index = 0;  // into the tallies
    int number = 0;

    bool operator==(const RecountStep&) const = default;
};

// Repeats the child's own counting, then goes on through the rest from the top of the field down.
std::vector<RecountStep> planRecount(const std::vector<Tally>& tallies);

}  // namespace zavedorovu::counting
