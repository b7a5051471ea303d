// Plays one sound at a time for the reading game through an engine stream, and reports the volume
// of what is being heard as it plays, then its stop. Decoding and reporting happen on a thread of
// the playback's own; without a sound card a playback still lasts its length.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "host/desktop/hearing/SoundFiles.h"

namespace hearing {

class Player {
public:
    ~Player() { cutOff(); }

    // Plays a file; one that cannot be opened is reported missing under `path`, and stops at once.
    // The playback that this cuts off reports its stop.
    void playFile(std::string path, std::string fullPath);
    // The same for samples; none stop at once.
    void playSound(Sound sound);
    // Ends the playback, if there is one, without a report.
    void cutOff();

private:
    struct Playback;

    void begin(std::function<void(Playback&)> play);

    std::mutex lock;
    std::shared_ptr<Playback> current;
    std::thread thread;
};

}  // namespace hearing
