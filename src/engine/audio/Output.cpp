/*
 * Settles at construction whether sounds are heard, and hides the difference from callers. With a
 * sound card, a loader fills sounds in the background; without one, a sound gets only its length,
 * at once and on the caller's thread, and a mixer driven by the clock plays it out.
 */
#include "engine/audio/Output.h"

namespace audio {

Output::Output(std::unique_ptr<Device> soundCard)
    : device(std::move(soundCard)),
      voices(device ? device->mixer() : std::make_shared<Mixer>(/*hasDevice=*/false)) {
    if (device) loader.emplace();
}

std::shared_ptr<Sound> Output::load(const SoundFile& file) {
    auto sound = std::make_shared<Sound>(Sound::Kind::Kept);
    fill(sound, file, /*repeated=*/false);
    return sound;
}

Mixer::VoiceId Output::stream(const SoundFile& file, Channel channel, bool loop) {
    const auto sound = std::make_shared<Sound>(Sound::Kind::Streamed);
    // Set before the loader sees the sound, which would otherwise count as having endless time in
    // hand and be taken for full.
    sound->markWanted();
    fill(sound, file, loop);
    // A stream forgets its start, so when it is heard it is the loader that goes round.
    return voices->start(
        {.sound = sound, .channel = channel, .playhead = {.loop = loop && isSilent()}});
}

void Output::fill(const std::shared_ptr<Sound>& sound, const SoundFile& file, bool repeated) {
    if (loader) {
        loader->load(sound, file, repeated);
        return;
    }
    sound->appendUnheard(lengthOf(file));
    sound->finish();
}

double Output::lengthOf(const SoundFile& file) {
    const std::lock_guard guard(lengthsLock);
    if (const auto known = lengths.find(file.fullPath); known != lengths.end()) {
        return known->second;
    }
    const auto reader = file.open();
    // A failed open counts as no length and is not remembered, so the next call tries the file
    // again.
    return reader ? lengths[file.fullPath] = reader->duration() : 0;
}

}  // namespace audio
