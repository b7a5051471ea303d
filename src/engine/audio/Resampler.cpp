/*
 * Converts sound to 16-bit stereo at `kSampleRate` through FFmpeg's resampler. Both public
 * overloads reduce their input to plane pointers, a count per channel and a `Format`, and the
 * private one does the work. The converter is kept while the format stays the same and carries
 * some samples from one call to the next, so each stream needs a `Resampler` of its own.
 */
#include "engine/audio/Resampler.h"

#include <algorithm>

#include "engine/media/MediaLibraries.h"

namespace audio {
namespace {

// Lower rates come only from damaged headers, and would swell a few bytes into gigabytes.
constexpr int kLowestSampleRate = 4000;

// Called only where a converter exists, or once the libraries were found open.
const MediaLibraries& av() {
    return *mediaLibraries();
}

}  // namespace

Resampler::Resampler() : context(nullptr, [](SwrContext* old) { av().swr_free(&old); }) {}

std::vector<StereoSample> Resampler::convert(const AVFrame& frame) {
    return convert(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples,
                   {frame.format, frame.sample_rate, frame.ch_layout.nb_channels});
}

std::vector<StereoSample> Resampler::convert(std::span<const std::int16_t> interleaved,
                                             int sampleRate, int channels) {
    const auto* plane = reinterpret_cast<const std::uint8_t*>(interleaved.data());
    // The count is per channel: 2000 values in stereo are 1000. Zero channels must not divide, and
    // are turned down in `setUpFor`.
    const int count = static_cast<int>(interleaved.size()) / std::max(channels, 1);
    return convert(&plane, count, {AV_SAMPLE_FMT_S16, sampleRate, channels});
}

void Resampler::setUpFor(const Format& format) {
    // Noted even if the set-up fails, so a format that cannot be converted is tried once, not for
    // every frame.
    current = format;
    context.reset();
    const bool isPossible = format.sampleRate >= kLowestSampleRate && format.channels >= 1;
    if (!isPossible || !mediaLibraries()) return;

    AVChannelLayout from{};
    AVChannelLayout to{};
    av().av_channel_layout_default(&from, format.channels);
    av().av_channel_layout_default(&to, 2);
    SwrContext* made = nullptr;
    av().swr_alloc_set_opts2(&made, &to, AV_SAMPLE_FMT_S16, kSampleRate, &from,
                             static_cast<AVSampleFormat>(format.sampleFormat), format.sampleRate, 0,
                             nullptr);
    context.reset(made);
    if (made && av().swr_init(made) < 0) context.reset();
}

std::vector<StereoSample> Resampler::convert(const std::uint8_t** planes, int count,
                                             const Format& format) {
    if (format != current) setUpFor(format);
    if (!context || count <= 0) return {};

    // An upper bound that includes what the converter still holds back; the vector is then cut to
    // the true number, or to nothing on an error.
    const int room = std::max(av().swr_get_out_samples(context.get(), count), 0);
    std::vector<StereoSample> samples(room);
    auto* output = reinterpret_cast<std::uint8_t*>(samples.data());
    samples.resize(std::max(av().swr_convert(context.get(), &output, room, planes, count), 0));
    return samples;
}

}  // namespace audio
