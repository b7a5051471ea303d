// A sound card that writes what it plays to a file, so that a test can listen.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/Audio.h"
#include "engine/audio/Sound.h"
#include "support/TempFolder.h"

class SoundRecording {
public:
    SoundRecording() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder / kFile).c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "4", 1);  // milliseconds a buffer: six times real speed
        if (!audio::openDevice()) throw std::runtime_error("cannot record sound");
    }
    ~SoundRecording() { audio::shutDown(); }

    std::vector<audio::StereoSample> samples() const {
        const std::string bytes = folder.read(kFile);
        std::vector<audio::StereoSample> all(bytes.size() / sizeof(audio::StereoSample));
        std::copy_n(bytes.data(), all.size() * sizeof(all[0]), reinterpret_cast<char*>(all.data()));
        return all;
    }

    // For how long something has been heard so far, silences left out.
    double audibleSeconds() const {
        const auto isAudible = [](audio::StereoSample sample) {
            return std::abs(sample.left) > kHiss || std::abs(sample.right) > kHiss;
        };
        return static_cast<double>(std::ranges::count_if(samples(), isAudible)) /
               audio::kSampleRate;
    }

    double recordedSeconds() const {
        return static_cast<double>(samples().size()) / audio::kSampleRate;
    }

private:
    static constexpr const char* kFile = "sound.raw";
    static constexpr int kHiss = 100;

    TempFolder folder;
};
