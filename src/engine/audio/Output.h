// Where sounds go: to the sound card, with a thread that decodes them, or into silence, where only
// their lengths are read. Every method may be called from any thread.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/audio/Device.h"
#include "engine/audio/SoundLoader.h"

namespace audio {

class Output {
public:
    // Silent when `device` is null.
    explicit Output(std::unique_ptr<Device> device = nullptr);

    bool isSilent() const { return !device; }
    Mixer& mixer() const { return *voices; }

    // The whole of a file, to be played any number of times.
    std::shared_ptr<Sound> load(const SoundFile& file);
    // Starts a file that is decoded as it plays.
    Mixer::VoiceId stream(const SoundFile& file, Channel channel, bool loop);

private:
    void fill(const std::shared_ptr<Sound>& sound, const SoundFile& file, bool repeated);
    double lengthOf(const SoundFile& file);

    std::unique_ptr<Device> device;
    std::shared_ptr<Mixer> voices;
    std::optional<SoundLoader> loader;
    std::mutex lengthsLock;
    std::map<std::string, double> lengths;
};

}  // namespace audio
