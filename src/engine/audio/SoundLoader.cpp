/*
 * One thread serves all the jobs in short turns: `run` picks the most urgent, decodes a few frames
 * of it and picks again, so a long file cannot starve a stream. Jobs hold their sounds weakly, and
 * a job whose sound nobody else holds is dropped. The lock guards the list and is released while
 * decoding, so `load` need not wait for that.
 */
#include "engine/audio/SoundLoader.h"

#include <chrono>

#include "engine/Files.h"

namespace audio {
namespace {

constexpr double kStreamAheadSeconds = 2;
// Nothing signals that a full stream has played on, so the thread looks again this often, well
// within the two seconds in hand.
constexpr std::chrono::milliseconds kTopUpInterval{250};
constexpr int kFramesPerTurn = 8;  // some 0.2 s of sound

}  // namespace

std::unique_ptr<MediaReader> SoundFile::open() const {
    auto reader = MediaReader::open(fullPath, MediaReader::Track::Sound);
    if (!reader) reportDamage();
    return reader;
}

void SoundFile::reportDamage() const {
    if (!mayLackSound) files::reportMissing(path, "it is not a sound that can be decoded");
}

SoundLoader::SoundLoader() : thread([this] { run(); }) {}

SoundLoader::~SoundLoader() {
    {
        const std::lock_guard guard(lock);
        // Set under the lock, so `run` cannot miss the wake-up between testing it and going to
        // sleep.
        isStopping = true;
    }
    wake.notify_one();
    thread.join();
}

void SoundLoader::load(const std::shared_ptr<Sound>& sound, SoundFile file, bool repeated) {
    const std::lock_guard guard(lock);
    jobs.push_back({.sound = sound, .file = std::move(file), .repeated = repeated});
    wake.notify_one();
}

// Answers whether there is more to decode.
bool SoundLoader::Job::decodeSome(Sound& target) {
    if (!reader) reader = file.open();
    if (!reader) return false;

    for (int turn = 0; turn < kFramesPerTurn; ++turn) {
        if (const AVFrame* frame = reader->nextFrame()) {
            const std::vector<StereoSample> samples = resampler.convert(*frame);
            gaveSamples |= !samples.empty();
            target.append(samples);
            continue;
        }
        if (!gaveSamples) file.reportDamage();
        // A pass that gave no samples ends even a repeated file, which would otherwise go round
        // for ever.
        if (!gaveSamples || !repeated || !reader->rewind()) return false;
        gaveSamples = false;
    }
    return true;
}

std::list<SoundLoader::Job>::iterator SoundLoader::mostUrgentJob() {
    jobs.remove_if([](const Job& job) { return job.sound.expired(); });
    auto urgent = jobs.end();
    double leastInHand = 0;
    for (auto job = jobs.begin(); job != jobs.end(); ++job) {
        const auto sound = job->sound.lock();
        if (!sound) continue;
        const double inHand = sound->secondsInHand();
        const bool isFull = sound->isStreamed() && inHand > kStreamAheadSeconds;
        // A stream with 0.5 s in hand goes before one with 1.5 s, and both before an unwanted kept
        // sound, which answers infinity. Ties go to the older job.
        if (!isFull && (urgent == jobs.end() || inHand < leastInHand)) {
            urgent = job;
            leastInHand = inHand;
        }
    }
    return urgent;
}

void SoundLoader::run() {
    std::unique_lock guard(lock);
    while (!isStopping) {
        const auto job = mostUrgentJob();
        if (jobs.empty()) {
            wake.wait(guard);
        } else if (job == jobs.end()) {
            wake.wait_for(guard, kTopUpInterval);
        } else if (const auto sound = job->sound.lock()) {
            // The iterator stays valid meanwhile: `load` only appends to the list, and only this
            // thread removes from it.
            guard.unlock();
            const bool hasMore = job->decodeSome(*sound);
            guard.lock();
            if (hasMore) continue;
            // Also reached when the file could not be opened, so that its voice ends instead of
            // waiting.
            sound->finish();
            jobs.erase(job);
        }
    }
}

}  // namespace audio
