// The bytes of a .wav file of 16-bit mono samples, for tests that hand the app a recording.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline std::string waveFile(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto field = [](std::uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i) text += static_cast<char>((value >> (8 * i)) & 0xFF);
        return text;
    };
    const auto size = static_cast<std::uint32_t>(samples.size() * 2);
    std::string file = "RIFF" + field(36 + size, 4) + "WAVEfmt " + field(16, 4) + field(1, 2) +
                       field(1, 2) + field(sampleRate, 4) + field(sampleRate * 2, 4) + field(2, 2) +
                       field(16, 2) + "data" + field(size, 4);
    file.append(reinterpret_cast<const char*>(samples.data()), size);
    return file;
}
