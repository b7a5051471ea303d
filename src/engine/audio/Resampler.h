// Turns samples of any rate, format and channel count into the mixer's.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/Sound.h"

struct AVFrame;
struct SwrContext;

namespace audio {

class Resampler {
public:
    Resampler();

    // Both give nothing for samples that cannot be converted.
    std::vector<StereoSample> convert(const AVFrame& frame);
    std::vector<StereoSample> convert(std::span<const std::int16_t> interleaved, int sampleRate,
                                      int channels);

private:
    struct Format {
        int sampleFormat = 0;
        int sampleRate = 0;
        int channels = 0;

        bool operator==(const Format&) const = default;
    };

    void setUpFor(const Format& format);
    std::vector<StereoSample> convert(const std::uint8_t** planes, int count, const Format& format);

    std::unique_ptr<SwrContext, void (*)(SwrContext*)> context;
    Format current;
};

}  // namespace audio
