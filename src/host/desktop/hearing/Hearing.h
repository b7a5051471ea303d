// The desktop's ears and mouth for the reading game: the microphone (or a file in its place), the
// recogniser and playback, steered by the host's calls on the main thread.
#pragma once

#include <memory>
#include <string>

#include "host/desktop/hearing/Listener.h"
#include "host/desktop/hearing/Player.h"
#include "host/desktop/hearing/Recogniser.h"

namespace hearing {

class Hearing {
public:
    // With a file, the file is heard in place of the microphone each time listening resumes.
    explicit Hearing(std::string standInFile = {}, std::string modelFolder = kModelFolder);
    ~Hearing() { cleanUp(); }

    // Opens the microphone and has the recogniser load.
    void setUp();
    // Closes the microphone and silences everything: no report follows.
    void cleanUp();

    void start(int triggerVolume, std::string expectedText);
    void pause() { listener.pause(); }
    void resume();
    // After a recording, the recogniser scores it.
    void stop();

    // A pack path, or a full path under `externalRoot`.
    void play(const std::string& path, const std::string& externalRoot);
    void playRecording() { player.playSound(listener.lastRecording()); }

private:
    const std::string standInFile;
    Listener listener;
    Recogniser recogniser;
    Player player;
    std::unique_ptr<Microphone> microphone;  // heard by `listener`, and so closed before it goes
};

}  // namespace hearing
