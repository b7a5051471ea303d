/*
 * Keeps the playing voices in a map under one lock and moves them along in one of two ways. With a
 * sound card, `mix` advances them as it adds them up; without one, starting or visiting a voice
 * first catches up with the clock. Both ways go through `moveVoices`, which erases a voice once
 * its sound has ended. Visitors run with the lock held, so they must not call the mixer again.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

#include "base/Clock.h"

namespace audio {
namespace {

// Two voices at 30000 add up to 60000, which becomes 32767 here instead of wrapping to a negative
// sample.
std::int16_t clip(float sum) {
    return static_cast<std::int16_t>(std::clamp<float>(sum, INT16_MIN, INT16_MAX));
}

}  // namespace

// Moves each voice that is not paused, and drops those for which `move` answers false.
void Mixer::moveVoices(const std::function<bool(Voice&)>& move) {
    for (auto entry = voices.begin(); entry != voices.end();) {
        Voice& voice = entry->second;
        // `move` is not even called for a paused or held voice, so it keeps its place and cannot
        // end.
        const bool goesOn = voice.isPaused || voice.isHeld || move(voice);
        entry = goesOn ? std::next(entry) : voices.erase(entry);
    }
}

// Takes the lock and, without a sound card, makes up for the time since it was last taken.
std::unique_lock<std::mutex> Mixer::lockAtPresent() {
    std::unique_lock guard(lock);
    if (!hasDevice) {
        const double now = Clock::now();
        const double elapsed = std::max(now - lastClockTime, 0.0);
        lastClockTime = now;
        moveVoices([&](Voice& voice) { return voice.sound->skip(elapsed, voice.playhead); });
    }
    return guard;
}

Mixer::VoiceId Mixer::start(Voice voice) {
    // Catches up before adding, so the time that passed before the start is not charged to the new
    // voice.
    const auto guard = lockAtPresent();
    voices.emplace(++lastId, std::move(voice));
    return lastId;
}

void Mixer::stop(VoiceId id) {
    const std::lock_guard guard(lock);
    voices.erase(id);
}

void Mixer::stopAll(Channel channel) {
    const std::lock_guard guard(lock);
    std::erase_if(voices, [&](const auto& entry) { return entry.second.channel == channel; });
}

void Mixer::visit(VoiceId id, const std::function<void(Voice&)>& visitor) {
    const auto guard = lockAtPresent();
    if (const auto entry = voices.find(id); entry != voices.end()) visitor(entry->second);
}

void Mixer::visitAll(Channel channel, const std::function<void(Voice&)>& visitor) {
    const auto guard = lockAtPresent();
    for (auto& [id, voice] : voices) {
        if (voice.channel == channel) visitor(voice);
    }
}

void Mixer::setVolume(Channel channel, float volume) {
    const std::lock_guard guard(lock);
    volumes[channel] = volume;
}

void Mixer::mix(std::span<StereoSample> output) {
    const std::lock_guard guard(lock);
    sums.assign(output.size(), {});
    moveVoices([&](Voice& voice) {
        const float volume = volumes[voice.channel];
        const StereoSum gain{voice.gain.left * volume, voice.gain.right * volume};
        return voice.sound->addTo(sums, voice.playhead, gain);
    });
    std::ranges::transform(sums, output.begin(), [](const StereoSum& sum) {
        return StereoSample{clip(sum.left), clip(sum.right)};
    });
}

}  // namespace audio
