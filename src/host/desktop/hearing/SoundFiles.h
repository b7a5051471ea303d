// Finding and decoding the sounds that the reading game has played: pack paths, and full paths on
// the external storage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hearing {

// One channel of 16-bit samples.
struct Sound {
    std::vector<std::int16_t> samples;
    int sampleRate = 0;

    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
};

// The cause that a sound which is there but cannot be played is reported with.
constexpr const char* kUndecodable = "it is not a sound that can be decoded";

// The full path of a sound to play, or an empty text. A pack path goes through the pack's look-up
// and stays inside the pack; a full path is taken only when it lies under `externalRoot`.
std::string findPlayableSound(const std::string& path, const std::string& externalRoot);

// The length of a file's sound track in seconds, read from its header; null when it has none.
std::optional<double> soundLength(const std::string& fullPath);

// A file's sound, or why it has none that the hearing can use.
struct Decoded {
    std::optional<Sound> sound;
    std::string whyNot;  // when there is no sound

    static Decoded refused(std::string cause) { return {.whyNot = std::move(cause)}; }
};

// The whole sound track, mixed to one channel at `sampleRate`, or at the file's own rate when that
// is 0. None when it cannot be decoded, or its own rate or its length is one that no recording or
// voice has, as a damaged header may claim.
Decoded decodeSound(const std::string& fullPath, int sampleRate = 0);

}  // namespace hearing
