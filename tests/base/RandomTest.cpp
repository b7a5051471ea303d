/*
 * Checks that one seed governs all draws, std::rand() included, and that a sample takes no element
 * twice.
 */
#include "base/Random.h"

#include <gmock/gmock.h>

namespace {

using zavedorovu::Random;

const std::vector<int> kDigits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST(Random, ASeedReplaysEveryKindOfDraw) {
    const auto play = [](std::uint32_t seed) {
        Random::seed(seed);
        // Braces evaluate from left to right, so each run draws in the same order. The bounds of
        // randomInt() are given larger first on purpose.
        return std::tuple{shuffled(kDigits), randomInt(9, -9), randomFloat(), std::rand()};
    };
    EXPECT_EQ(play(1), play(1));
    EXPECT_NE(play(1), play(2));
}

TEST(Random, SampleDrawsWithoutReplacement) {
    EXPECT_THAT(Random::sample(kDigits, 10), testing::UnorderedElementsAreArray(kDigits));
    EXPECT_THROW(Random::sample(kDigits, 11), std::out_of_range);
}

}  // namespace
