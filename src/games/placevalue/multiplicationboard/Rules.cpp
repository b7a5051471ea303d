#include "games/placevalue/multiplicationboard/Rules.h"

#include <array>
#include <cmath>

#include "base/Random.h"

namespace zavedorovu::multiplicationboard {
namespace {

constexpr std::array kOddColours{"bulb_g", "bulb_r", "bulb_y"};
constexpr std::array kEvenColours{"bulb_g", "bulb_r"};

// The room for the strings: right of the window, inside the board's margins.
constexpr float kLeftmostX = 1700;
constexpr float kRightmostX = 2404;
constexpr float kLowestY = 134;
constexpr float kHighestY = 1534;  // 100 below the window's top

constexpr int kDrawsForAString = 51;
constexpr int kFewestCrowdedStrings = 5;
constexpr float kCrowdedShare = 4;

constexpr int kLargestMultiplier = 9;
constexpr float kGapPerMissingTerm = 10;

constexpr double kFlightsTime = 2.0;

Vec2 drawHome(Size size) {
    const int halfWidth = int(size.width / 2);
    const int halfHeight = int(size.height / 2);
    const int x = randomInt(int(kLeftmostX) + halfWidth, int(kRightmostX) - halfWidth);
    const float top = kHighestY - float(halfHeight);
    const float bottom = kLowestY + float(halfHeight);
    const float y = std::trunc(top + (bottom - top) * randomFloat(0, 1));
    return {float(x), y};
}

bool overlapsAny(Vec2 home, const std::vector<Vec2>& homes, Size counted) {
    const Rect rect(home, counted);
    for (const Vec2 other : homes) {
        if (rect.intersects(Rect(other, counted))) return true;
    }
    return false;
}

std::optional<Vec2> drawFreeHome(Size size, const std::vector<Vec2>& homes, Size counted) {
    for (int draw = 0; draw < kDrawsForAString; ++draw) {
        const Vec2 home = drawHome(size);
        if (!overlapsAny(home, homes, counted)) return home;
    }
    return std::nullopt;
}

}  // namespace

std::string lampColour(int count, int index) {
    return count % 2 == 1 ? kOddColours[index % kOddColours.size()]
                          : kEvenColours[index % kEvenColours.size()];
}

std::optional<std::vector<Vec2>> placeStrings(Size size, int multiplier) {
    const float share = multiplier >= kFewestCrowdedStrings ? kCrowdedShare : 1;
    const Size counted{size.width / share, size.height};
    for (int round = 0; round < kMostPlacementRounds; ++round) {
        std::vector<Vec2> homes;
        while (int(homes.size()) < multiplier) {
            const std::optional<Vec2> home = drawFreeHome(size, homes, counted);
            if (!home) break;
            homes.push_back(*home);
        }
        if (int(homes.size()) == multiplier) return homes;
    }
    return std::nullopt;
}

float termGap(int multiplier) {
    return float(kLargestMultiplier - multiplier) * kGapPerMissingTerm;
}

Seconds factTime(const FactVoices& voices) {
    const double spoken = double(voices.multiplicand) + voices.times + voices.multiplier +
                          voices.equals + voices.product;
    return Seconds(spoken * 0.5 + kFlightsTime);
}

}  // namespace zavedorovu::multiplicationboard
