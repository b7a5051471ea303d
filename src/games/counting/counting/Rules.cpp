/*
 * Turns a problem into things, finds them random places and plans the recount, without touching a
 * node. findPlaces builds whole layouts, placing lot after lot with findPlace, and both judge by
 * crowding, where zero means clear with the gap kept. Results refer back by position: places come
 * in the order of the lots, and recount steps carry indices into the tallies.
 */
#include "games/counting/counting/Rules.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace zavedorovu::counting {
namespace {

constexpr int kFive = 5;
constexpr int kTwigVariants = 2;
constexpr int kStoneVariants = 5;
constexpr int kPlacesTried = 10;
constexpr int kMostPlacesTried = 200;  // while every place tried still overlaps
// Kept free round each thing, so that two never touch and a finger can tell them apart.
constexpr float kThingGap = 24;
constexpr int kLayoutsTried = 20;

// A value of 13 gives two fives in the upper half and three ones in the lower. If there is only
// one kind, it gets the whole field.
void addBranches(std::vector<Thing>& things, int value) {
    const int fives = value / kFive;
    const int ones = value % kFive;
    const bool hasBoth = fives > 0 && ones > 0;
    const std::string twig = fmt::format("branch_one_{:02}", randomInt(1, kTwigVariants));
    things.insert(things.end(), fives, {"branch_five_01", kFive, hasBoth ? Band{0, 2} : Band{}});
    things.insert(things.end(), ones, {twig, 1, hasBoth ? Band{1, 2} : Band{}});
}

// Each five has a band and a kind of stone of its own.
void addStones(std::vector<Thing>& things, int count) {
    std::vector<int> variants(kStoneVariants);
    std::iota(variants.begin(), variants.end(), 1);
    Random::shuffle(variants);

    // Rounded up: 12 stones make three bands of 5, 5 and 2. With no stones the loop below does not
    // run, so a band count of 0 never reaches the division in randomPlace.
    const int bandCount = (count + kFive - 1) / kFive;
    for (int stone = 0; stone < count; ++stone) {
        const int row = stone / kFive;
        const int variant = variants[row % kStoneVariants];
        things.push_back({fmt::format("stone_{:02}", variant), 1, {row, bandCount}});
    }
}

Rect randomPlace(Size size, Band band) {
    const float bandHeight = kFieldSize.height / band.count;
    // Bands count from the top but y grows upwards, so of two bands the first starts at 875 and
    // the second at 0.
    const float bottom = std::trunc(bandHeight * (band.count - band.index - 1));
    const Vec2 corner{randomFloat(0, kFieldSize.width - size.width),
                      bottom + randomFloat(0, bandHeight - size.height)};
    return {corner, size};
}

float overlap(const Rect& place, const std::vector<Rect>& taken) {
    float area = 0;
    for (const Rect& other : taken) area += place.overlapArea(other);
    return area;
}

// How badly a place is taken: first by what it overlaps, then by what comes within the gap.
std::pair<float, float> crowding(const Rect& place, const std::vector<Rect>& taken) {
    // The grown place contains the plain one, so when the second number is 0 the first is too;
    // findPlace relies on this.
    return {overlap(place, taken), overlap(place.grown(kThingGap), taken)};
}

}  // namespace

std::vector<Thing> thingsFor(const Problem& problem) {
    std::vector<Thing> things;
    addBranches(things, problem.branchValue);
    addStones(things, problem.stoneCount);
    return things;
}

Rect findPlace(Size size, Band band, const std::vector<Rect>& taken) {
    Rect best = randomPlace(size, band);
    auto bestCrowding = crowding(best, taken);
    for (int tried = 1; tried < kMostPlacesTried; ++tried) {
        if (tried >= kPlacesTried && bestCrowding.second == 0) break;
        const Rect place = randomPlace(size, band);
        // Pairs compare by their first number, so less overlap wins however tight the gap.
        if (const auto placeCrowding = crowding(place, taken); placeCrowding <= bestCrowding) {
            best = place;
            bestCrowding = placeCrowding;
        }
    }
    return best;
}

std::vector<Rect> findPlaces(const std::vector<Lot>& lots, const std::vector<Rect>& taken) {
    std::vector<Rect> best;
    float bestCrowding = std::numeric_limits<float>::infinity();
    // The first layout always beats infinity, so even a crowded field gets its places.
    for (int layout = 0; layout < kLayoutsTried && bestCrowding > 0; ++layout) {
        std::vector<Rect> field = taken;
        float layoutCrowding = 0;
        for (const Lot& lot : lots) {
            const Rect place = findPlace(lot.size, lot.band, field);
            const auto [overlapping, near] = crowding(place, field);
            layoutCrowding += overlapping + near;
            field.push_back(place);
        }
        if (layoutCrowding < bestCrowding) {
            bestCrowding = layoutCrowding;
            best.assign(field.end() - std::ssize(lots), field.end());
        }
    }
    return best;
}

std::vector<RecountStep> planRecount(const std::vector<Tally>& tallies) {
    std::vector<int> order(tallies.size());
    std::iota(order.begin(), order.end(), 0);
    // Values 6, 0 and 5 with weights 1, 1 and 5 give the order 2, 0, 1 and the numbers 5, 6 and 7.
    // Uncounted things sort last, higher ones first and then from left to right.
    std::ranges::sort(order, {}, [&](int index) {
        const Tally& tally = tallies[index];
        const int turn = tally.value > 0 ? tally.value : std::numeric_limits<int>::max();
        return std::tuple(turn, -tally.position.y, tally.position.x);
    });

    std::vector<RecountStep> steps;
    int total = 0;
    for (const int index : order) steps.push_back({index, total += tallies[index].weight});
    return steps;
}

}  // namespace zavedorovu::counting
