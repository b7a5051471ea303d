/*
 * Passes sound from the microphone to the listener, and a finished recording from there to the
 * recogniser.
 */
#include "host/desktop/hearing/Hearing.h"

#include "host/SpeechReports.h"

namespace hearing {

Hearing::Hearing(std::string file, std::string modelFolder)
    : standInFile(std::move(file)), recogniser(std::move(modelFolder)) {}

void Hearing::setUp() {
    recogniser.load();
    // A second call keeps an open microphone; one that could not be opened is tried again.
    if (!microphone) {
        microphone = openMicrophone(standInFile, [this](auto samples) { listener.hear(samples); });
    }
}

void Hearing::cleanUp() {
    // Closed first, so that the listener is reset after its source is gone; waiting reports are
    // dropped last.
    microphone.reset();
    listener.reset();
    recogniser.cancel();
    player.cutOff();
    dropPendingSpeechReports();
}

void Hearing::start(int triggerVolume, std::string expectedText) {
    listener.start(triggerVolume, std::move(expectedText));
}

void Hearing::resume() {
    listener.resume();
    if (microphone) microphone->restart();
}

void Hearing::stop() {
    if (auto recording = listener.stop()) recogniser.score(std::move(*recording));
}

void Hearing::play(const std::string& path, const std::string& externalRoot) {
    player.playFile(path, findPlayableSound(path, externalRoot));
}

}  // namespace hearing
