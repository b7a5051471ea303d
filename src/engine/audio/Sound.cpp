/*
 * Keeps the samples from `forgotten` onwards, while positions always count from the sound's start.
 * The loader appends and the mixer's thread plays, under one lock for each sound. Playing a
 * streamed sound drops samples from the front, and an unheard one has a length but no samples.
 * Running out of samples ends a sound only after `finish`; until then its playhead waits.
 */
#include "engine/audio/Sound.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace audio {
namespace {

float blend(float from, float to, float share) {
    return from + (to - from) * share;
}

}  // namespace

void Sound::append(std::span<const StereoSample> more) {
    const std::lock_guard guard(lock);
    samples.insert(samples.end(), more.begin(), more.end());
}

void Sound::appendUnheard(double seconds) {
    const std::lock_guard guard(lock);
    forgotten += static_cast<size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

void Sound::finish() {
    const std::lock_guard guard(lock);
    isFinished = true;
}

void Sound::markWanted() {
    const std::lock_guard guard(lock);
    isWanted = true;
}

double Sound::secondsInHand() const {
    const std::lock_guard guard(lock);
    if (!isWanted) return std::numeric_limits<double>::infinity();
    return (length() - furthestPlayed) / kSampleRate;
}

// Brings a playhead that ran past the samples back: round the loop, or to wait at their end.
// Answers whether there is a sample at the playhead.
bool Sound::settle(Playhead& playhead) const {
    if (playhead.position < length()) return true;
    // Before `finish`, the length is only what has arrived, so nothing wraps yet. With 44100
    // samples, 44110.5 wraps to 10.5 and keeps its fraction.
    const bool wraps = isFinished && playhead.loop && length() > 0;
    playhead.position = wraps ? std::fmod(playhead.position, length()) : length();
    return wraps;
}

void Sound::notePlayed(double position) {
    furthestPlayed = std::max(furthestPlayed, position);
    // Rounded down, to keep the sample the playhead is in: at 1000.5, with 900 forgotten, 100 go
    // and sample 1000 stays.
    const auto played = static_cast<size_t>(position);
    if (isStreamed() && played > forgotten) {
        samples.erase(samples.begin(), samples.begin() + std::ptrdiff_t(played - forgotten));
        forgotten = played;
    }
}

bool Sound::addTo(std::span<StereoSum> mix, Playhead& playhead, StereoSum gain) {
    const std::lock_guard guard(lock);
    for (StereoSum& sum : mix) {
        if (!settle(playhead)) break;
        const auto whole = static_cast<size_t>(playhead.position);
        // Position 10.25 mixes three quarters of sample 10 with a quarter of sample 11; the last
        // sample held is blended with itself.
        const auto share = static_cast<float>(playhead.position - static_cast<double>(whole));
        if (whole >= forgotten) {
            const StereoSample& from = samples[whole - forgotten];
            const StereoSample& to = samples[std::min(whole - forgotten + 1, samples.size() - 1)];
            sum.left += blend(from.left, to.left, share) * gain.left;
            sum.right += blend(from.right, to.right, share) * gain.right;
        }
        playhead.position += playhead.speed;
    }
    // Must come before `notePlayed`: the last step may have passed the end, and more would be
    // erased than is held.
    const bool hasMore = settle(playhead);
    notePlayed(playhead.position);
    return hasMore || !isFinished;
}

bool Sound::skip(double seconds, Playhead& playhead) {
    const std::lock_guard guard(lock);
    playhead.position += seconds * kSampleRate * playhead.speed;
    return settle(playhead) || !isFinished;
}

}  // namespace audio
