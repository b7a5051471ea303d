/*
 * Cuts the microphone's samples into whole blocks and runs each through a small state machine:
 * Waiting keeps a rolling lead-in, and a loud enough block turns it into Recording. One lock
 * covers both the steering calls and the sound.
 */
#include "host/desktop/hearing/Listener.h"

#include "host/SpeechReports.h"
#include "host/desktop/hearing/Volume.h"

namespace hearing {
namespace {

constexpr size_t kLeadInSamples = static_cast<size_t>(Listener::kLeadIn * kMicrophoneRate);
constexpr size_t kLongestSamples = static_cast<size_t>(Listener::kLongest * kMicrophoneRate);

}  // namespace

void Listener::start(int trigger, std::string expected) {
    const std::lock_guard guard(lock);
    state = State::Waiting;
    triggerVolume = trigger;
    expectedText = std::move(expected);
    leadIn.clear();
    recording.reset();
}

void Listener::pause() {
    const std::lock_guard guard(lock);
    if (state != State::Off) state = State::Paused;
}

// The voice has to reach the trigger again.
void Listener::resume() {
    const std::lock_guard guard(lock);
    // An earlier recording is kept until the trigger is reached again, so stop() can still answer
    // it.
    if (state != State::Off) state = State::Waiting;
    leadIn.clear();
}

std::optional<Recording> Listener::stop() {
    const std::lock_guard guard(lock);
    state = State::Off;
    if (!recording) return std::nullopt;
    // Emptied as it is taken, so a second stop() answers nothing, while the copy stays for
    // playback.
    last = *std::exchange(recording, std::nullopt);
    return Recording{last, expectedText, triggerVolume};
}

void Listener::reset() {
    const std::lock_guard guard(lock);
    state = State::Off;
    recording.reset();
}

Sound Listener::lastRecording() const {
    const std::lock_guard guard(lock);
    return last;
}

void Listener::hear(std::span<const std::int16_t> samples) {
    const std::lock_guard guard(lock);
    for (const std::int16_t sample : samples) {
        partBlock.push_back(sample);
        if (partBlock.size() < size_t(kMicrophoneBlock)) continue;
        hearBlock(partBlock);
        partBlock.clear();
    }
}

void Listener::hearBlock(std::span<const std::int16_t> block) {
    if (state == State::Off || state == State::Paused) return;
    const int volume = volumeOf(block);
    if (state == State::Waiting) {
        leadIn.insert(leadIn.end(), block.begin(), block.end());
        // At 16 kHz the lead-in is 4800 samples and a 50 ms block 800, so at most the latest 5600
        // are kept, this block included.
        if (leadIn.size() > kLeadInSamples + block.size()) {
            leadIn.erase(leadIn.begin(), leadIn.end() - kLeadInSamples - block.size());
        }
        if (volume < triggerVolume) return;
        // A new recording, with the lead-in and this block.
        state = State::Recording;
        recording = Sound{std::exchange(leadIn, {}), kMicrophoneRate};
    } else {
        std::vector<std::int16_t>& samples = recording->samples;
        // A full recording takes no more samples, but volumes are still reported.
        if (samples.size() < kLongestSamples)
            samples.insert(samples.end(), block.begin(), block.end());
    }
    // Called under the lock, so no volume follows once pause() or stop() has returned.
    SpeechRecognition::onRecordVolume(volume);
}

}  // namespace hearing
