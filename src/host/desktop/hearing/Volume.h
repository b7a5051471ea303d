// How loud a stretch of sound is, on the one scale that the reading game uses for the microphone
// and for playback: four steps a decibel above -60 dBFS, so that speech lies above 100 and the
// quiet between words at 40 or below.
#pragma once

#include <cstdint>
#include <span>

namespace hearing {

constexpr int kMicrophoneRate = 16000;   // samples a second, one channel, as the recogniser wants
constexpr double kVolumeSeconds = 0.05;  // each volume measures this much sound
constexpr int kMicrophoneBlock = static_cast<int>(kMicrophoneRate * kVolumeSeconds);

// 4 x (the root mean square in dBFS + 60), and 0 at -60 dBFS or below.
int volumeOf(std::span<const std::int16_t> samples);

// How many samples of a sound at `sampleRate` one volume measures.
int blockLength(int sampleRate);

}  // namespace hearing
