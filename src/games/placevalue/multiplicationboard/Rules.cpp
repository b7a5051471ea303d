#include "games/placevalue/multiplicationboard/Rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Random.h"

namespace zavedorovu::multiplicationboard {
namespace {

constexpr std::array kOddColours{"bulb_g", "bulb_r", "bulb_y"};
constexpr std::array kEvenColours{"bulb_g", "bulb_r"};

// Strings spread evenly over the felt, at most this far apart as a share of a string's width;
// many must hang partly over each other, but never so close that less than this share shows.
constexpr float kSideBySide = 2.5f;
constexpr float kLeastShown = 0.25f;
// The middles of waiting strings stand at least this many strings' widths apart, so that each is
// clear of the next.
constexpr float kApart = 1.2f;

// A board that fits its strings leaves them this much more room than they take, each way.
constexpr float kRoomToSpare = 1.4f;

constexpr int kLargestMultiplier = 9;
constexpr float kGapPerMissingTerm = 10;

constexpr double kFlightsTime = 2.0;

}  // namespace

std::string lampColour(int count, int index) {
    return count % 2 == 1 ? kOddColours[index % kOddColours.size()]
                          : kEvenColours[index % kEvenColours.size()];
}

int stringsAtOnce(Size size, int multiplier, float width) {
    const float besideFirst = (width / size.width - 1) / kApart;
    return std::clamp(1 + int(std::floor(besideFirst)), 1, std::max(multiplier, 1));
}

float waitingScale(Size size, int multiplier, Rect room) {
    const float across = size.width * (kApart * float(std::max(multiplier, 1) - 1) + 1);
    return std::min({1.0f, room.size.width / across, room.size.height / size.height});
}

std::optional<std::vector<Vec2>> placeStrings(Size size, int multiplier, Rect room) {
    const float width = size.width, halfHeight = size.height / 2;
    if (width > room.size.width || 2 * halfHeight > room.size.height || multiplier < 1) {
        return std::nullopt;
    }
    const float gap = multiplier == 1 ? 0
                                      : std::min(width * kSideBySide,
                                                 (room.size.width - width) / float(multiplier - 1));
    if (multiplier > 1 && gap < width * kLeastShown) return std::nullopt;
    const float span = gap * float(multiplier - 1) + width;
    const float left = room.minX() + randomFloat(0, room.size.width - span) + width / 2;
    std::vector<int> order(static_cast<std::size_t>(multiplier));
    for (int i = 0; i < multiplier; ++i) order[std::size_t(i)] = i;
    zavedorovu::Random::shuffle(order.begin(), order.end());
    std::vector<Vec2> homes;
    for (const int column : order) {
        const float y =
            room.minY() + halfHeight + (room.size.height - 2 * halfHeight) * randomFloat(0, 1);
        homes.push_back({left + gap * float(column), y});
    }
    return homes;
}

Size feltFor(Size size, int multiplier, Size least, Size most) {
    const float across = size.width * (kApart * float(std::max(multiplier, 1) - 1) + 1);
    return {std::clamp(across * kRoomToSpare, least.width, most.width),
            std::clamp(size.height * kRoomToSpare, least.height, most.height)};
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
