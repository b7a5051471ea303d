// The sound card, which plays what a mixer gives it for as long as this object lives.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/Mixer.h"

namespace audio {

class Device {
public:
    // Null, with a line in the log, when there is no sound card.
    static std::unique_ptr<Device> open();
    ~Device();

    const std::shared_ptr<Mixer>& mixer() const { return source; }

private:
    std::shared_ptr<Mixer> source = std::make_shared<Mixer>(/*hasDevice=*/true);
    bool isStarted = false;
    std::uint32_t id = 0;
};

}  // namespace audio
