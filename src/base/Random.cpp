/*
 * Draws every number from the engine in `Random::shared`, so each call moves the sequence on for
 * all later ones. A changed order of calls changes what a seed replays.
 */
#include "base/Random.h"

#include <algorithm>
#include <cstdlib>

#include "base/Singleton.h"

using zavedorovu::Random;

Random::Random() : engine(std::random_device("default")()) {}

Random& Random::shared() {
    return singleton<Random>();
}

void Random::seed(std::uint32_t value) {
    shared().engine.seed(value);
    std::srand(value);
}

int randomInt(int low, int high) {
    // The distribution requires its lower bound first.
    std::uniform_int_distribution range(std::min(low, high), std::max(low, high));
    return range(Random::shared().engine);
}

float randomFloat(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(Random::shared().engine);
}

Vec2 randomPointIn(const Rect& area) {
    return area.at({randomFloat(), randomFloat()});
}

bool randomChance(float probability) {
    return randomFloat() < probability;
}

std::size_t randomIndex(std::size_t count) {
    // With a count of 0, `count - 1` would wrap round to the largest index.
    if (count == 0) throw std::out_of_range("nothing to choose from");
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(Random::shared().engine);
}
