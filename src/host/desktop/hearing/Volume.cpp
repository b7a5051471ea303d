/*
 * Measures loudness as a root mean square, turned into decibels and then into whole steps.
 */
#include "host/desktop/hearing/Volume.h"

#include <algorithm>
#include <cmath>

namespace hearing {
namespace {

constexpr double kFullScale = 32768;
constexpr double kFloorDecibels = -60;
constexpr double kStepsPerDecibel = 4;

}  // namespace

int volumeOf(std::span<const std::int16_t> samples) {
    if (samples.empty()) return 0;
    double sum = 0;
    for (const std::int16_t sample : samples) sum += double(sample) * sample;
    const double rms = std::sqrt(sum / double(samples.size())) / kFullScale;
    // Silence ends here, since the logarithm of 0 is minus infinity.
    if (rms <= 0) return 0;
    const double decibels = 20 * std::log10(rms);
    // Samples at a steady 3277 lie near -20 dB: 4 x (-20 + 60) = 160.
    return std::max(0, static_cast<int>(kStepsPerDecibel * (decibels - kFloorDecibels)));
}

int blockLength(int sampleRate) {
    return std::max(1, static_cast<int>(std::lround(sampleRate * kVolumeSeconds)));
}

}  // namespace hearing
