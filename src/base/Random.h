// The one source of randomness: a seed replays a whole play. For the main thread only.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/Geometry.h"

// Uniform from `low` to `high`, both included; the two may come in either order.
int randomInt(int low, int high);

// Uniform between `low` and `high`, which may come in either order.
float randomFloat(float low = 0.0f, float high = 1.0f);
// Uniform within a rectangle.
Vec2 randomPointIn(const Rect& area);

// True with the given probability.
bool randomChance(float probability = 0.5f);

// Uniform from 0 to `count` - 1. Throws std::out_of_range when there is nothing to choose from.
std::size_t randomIndex(std::size_t count);

// One element of a container. Throws std::out_of_range when it is empty.
template <class Container>
auto randomElement(const Container& items) {
    return *std::next(std::begin(items), randomIndex(std::size(items)));
}

namespace zavedorovu {

class Random {
public:
    // Starts from the system's random device.
    Random();

    static Random& shared();

    // Restarts the shared engine, and the C library's `rand` with it.
    static void seed(std::uint32_t value);

    // `count` entries drawn without replacement, in the order drawn. Throws std::out_of_range when
    // there are fewer.
    template <class Container>
    static auto sample(const Container& population, std::size_t count) {
        using Entries = std::vector<typename Container::value_type>;
        Entries left(std::begin(population), std::end(population));
        Entries drawn;
        while (drawn.size() < count) {
            std::iter_swap(left.begin() + randomIndex(left.size()), left.end() - 1);
            drawn.push_back(std::move(left.back()));
            left.pop_back();
        }
        return drawn;
    }

    template <class Iterator>
    static void shuffle(Iterator first, Iterator last) {
        for (auto k = (last - first) - 1; k > 0; --k) {
            std::iter_swap(first + k, first + randomIndex(k + 1));
        }
    }

    template <class Container>
    static void shuffle(Container& items) {
        shuffle(std::begin(items), std::end(items));
    }

    // For the standard distributions.
    std::mt19937 engine;
};

}  // namespace zavedorovu

// A copy of `items` in random order.
template <class Container>
Container shuffled(Container items) {
    zavedorovu::Random::shuffle(items);
    return items;
}
