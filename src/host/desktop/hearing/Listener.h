// Listens to the microphone for the reading game: it reports the volume of each 50 ms from the
// moment the voice reaches the trigger, and keeps what it heard from about 0.3 s before that.
// Nothing is reported before the trigger, while paused or once stopped. Thread-safe: the
// microphone's thread hands it sound, the main thread steers it.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "host/desktop/hearing/Microphone.h"
#include "host/desktop/hearing/SoundFiles.h"

namespace hearing {

// One recording, with what the child was to read.
struct Recording {
    Sound sound;
    std::string expectedText;
    int triggerVolume = 0;
};

class Listener {
public:
    static constexpr double kLeadIn = 0.3;  // seconds kept from before the trigger
    static constexpr double kLongest = 20;  // seconds; a longer recording keeps its start

    void start(int triggerVolume, std::string expectedText);
    void pause();
    void resume();
    // Ends listening, and answers the recording when the trigger was reached since the start.
    std::optional<Recording> stop();
    // Ends listening without a recording.
    void reset();
    // The last recording that stop() answered.
    Sound lastRecording() const;

    // From the microphone's thread.
    void hear(std::span<const std::int16_t> samples);

private:
    enum class State { Off, Paused, Waiting, Recording };

    void hearBlock(std::span<const std::int16_t> block);

    mutable std::mutex lock;
    State state = State::Off;
    int triggerVolume = 0;
    std::string expectedText;
    std::vector<std::int16_t> partBlock;  // samples still short of a whole block
    std::vector<std::int16_t> leadIn;     // the latest blocks before the trigger
    std::optional<Sound> recording;
    Sound last;
};

}  // namespace hearing
