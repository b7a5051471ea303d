/*
 * Resolves a sound's path, measures its length and decodes it to 16-bit mono samples. Decoding
 * pulls frames from a reader, and the first frame settles the output rate and the converter
 * through which all the frames then pass. Once the reader runs dry, the converter is drained with
 * a null frame, so that the tail is not lost.
 */
#include "host/desktop/hearing/SoundFiles.h"

#include "engine/media/MediaLibraries.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>

#include "engine/Files.h"
#include "engine/media/MediaReader.h"

namespace hearing {
namespace {

namespace fs = std::filesystem;

// Rates outside these come only from damaged headers. One of 1 Hz would make each of the file's
// samples thousands at the hearing's rate.
constexpr int kLowestSampleRate = 4000;
constexpr int kHighestSampleRate = 384000;
// More than a reading game ever plays or hears; a file that holds more is refused, and one that
// claims more in its header is measured as this long.
constexpr double kLongestSound = 600;

// Converters are made only for a reader's frames, so the libraries are open.
const MediaLibraries& av() {
    return *mediaLibraries();
}

bool liesUnder(const fs::path& path, const fs::path& root) {
    std::error_code error;
    const fs::path full = fs::weakly_canonical(path, error);
    const fs::path base = fs::canonical(root, error);
    if (error) return false;
    // Compares whole path components, not characters: under the root /data/game, /data/game/a.ogg
    // matches up to a.ogg and passes, while /data/game2/a.ogg differs at the second name. The root
    // itself fails, as nothing of the path is left beyond it.
    const auto [rootEnd, pathAt] =
        std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    return rootEnd == base.end() && pathAt != full.end();
}

using Converter = std::unique_ptr<SwrContext, void (*)(SwrContext*)>;

Converter converterFor(const AVFrame& frame, int sampleRate) {
    Converter converter(nullptr, [](SwrContext* old) { av().swr_free(&old); });
    AVChannelLayout mono{};
    av().av_channel_layout_default(&mono, 1);
    AVChannelLayout from{};
    // The layout is rebuilt from the channel count alone, taken as at least one, so a frame that
    // gives no channel order still gets a usable one.
    av().av_channel_layout_default(&from, std::max(frame.ch_layout.nb_channels, 1));
    SwrContext* made = nullptr;
    av().swr_alloc_set_opts2(&made, &mono, AV_SAMPLE_FMT_S16, sampleRate, &from,
                             static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0,
                             nullptr);
    converter.reset(made);
    if (made && av().swr_init(made) < 0) converter.reset();
    return converter;
}

void append(Sound& sound, SwrContext* converter, const AVFrame* frame) {
    const int count = frame ? frame->nb_samples : 0;
    // An upper bound that includes samples the converter still holds from earlier calls; the
    // buffer grows by this much first and is cut back below to what was written.
    const int room = std::max(av().swr_get_out_samples(converter, count), 0);
    const size_t start = sound.samples.size();
    sound.samples.resize(start + room);
    auto* output = reinterpret_cast<std::uint8_t*>(sound.samples.data() + start);
    const auto** input = frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
    // The conversion runs before the resize that it is an argument of, so the output pointer is
    // still valid while it writes. A negative result, which means failure, adds no samples.
    sound.samples.resize(start +
                         std::max(av().swr_convert(converter, &output, room, input, count), 0));
}

}  // namespace

std::string findPlayableSound(const std::string& path, const std::string& externalRoot) {
    if (!externalRoot.empty() && path.starts_with('/') && liesUnder(path, externalRoot)) {
        std::error_code error;
        // A path under the external root is settled here: if it is no regular file the answer is
        // empty, and the search below is not tried.
        return fs::is_regular_file(path, error) ? fs::weakly_canonical(path, error).string() : "";
    }
    return files::find(path);
}

std::optional<double> soundLength(const std::string& fullPath) {
    const auto reader = MediaReader::open(fullPath, MediaReader::Track::Sound);
    if (!reader) return std::nullopt;
    return std::clamp(reader->duration(), 0.0, kLongestSound);
}

Decoded decodeSound(const std::string& fullPath, int sampleRate) {
    const auto reader = MediaReader::open(fullPath, MediaReader::Track::Sound);
    if (!reader) return Decoded::refused(kUndecodable);
    Sound sound;
    Converter converter(nullptr, nullptr);
    while (const AVFrame* frame = reader->nextFrame()) {
        if (!converter) {
            if (frame->sample_rate < kLowestSampleRate || frame->sample_rate > kHighestSampleRate) {
                return Decoded::refused(fmt::format("its rate of {} Hz lies outside {} to {} Hz",
                                                    frame->sample_rate, kLowestSampleRate,
                                                    kHighestSampleRate));
            }
            // A requested rate of zero or less keeps the file's own.
            sound.sampleRate = sampleRate > 0 ? sampleRate : frame->sample_rate;
            converter = converterFor(*frame, sound.sampleRate);
            if (!converter) return Decoded::refused(kUndecodable);
        }
        append(sound, converter.get(), frame);
        // Checked after each frame, so an overlong file is refused before the rest of it fills
        // memory.
        if (sound.seconds() > kLongestSound) {
            return Decoded::refused(fmt::format("it lasts longer than {} s", kLongestSound));
        }
    }
    if (!converter) return Decoded::refused(kUndecodable);
    append(sound, converter.get(), nullptr);  // what the converter still holds
    return {.sound = std::move(sound)};
}

}  // namespace hearing
