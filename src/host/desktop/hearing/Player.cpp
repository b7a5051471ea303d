#include "host/desktop/hearing/Player.h"

#include <chrono>
#include <condition_variable>

#include "engine/Audio.h"
#include "engine/Files.h"
#include "host/SpeechReports.h"
#include "host/desktop/hearing/Volume.h"

namespace hearing {
namespace {

constexpr auto kLookInterval = std::chrono::milliseconds(10);
// A stream's converter may keep back its last few samples, so its end is where it stops this close
// to the sound's length.
constexpr double kEndTolerance = 0.02;  // seconds
constexpr int kLooksToStop = 30;        // looks without a move, at the end

}  // namespace

// What one playback's thread and the player share. Its reports go out under the lock, so none
// can follow once it is over.
struct Player::Playback {
    std::mutex lock;
    std::condition_variable wake;
    bool isOver = false;  // cut off or stopped
    bool reportsStop = true;

    // Sleeps a while; false once the playback is over.
    bool wait() {
        std::unique_lock guard(lock);
        return !wake.wait_for(guard, kLookInterval, [this] { return isOver; });
    }

    void reportVolume(int volume) {
        const std::lock_guard guard(lock);
        if (!isOver) PlayAudio::onPlayVolume(volume);
    }

    void end() {
        const std::lock_guard guard(lock);
        if (std::exchange(isOver, true) || !reportsStop) return;
        PlayAudio::onStop();
    }

    void stop(bool withReport) {
        {
            const std::lock_guard guard(lock);
            reportsStop = withReport;
        }
        end();
        wake.notify_one();
    }

    // Reports the volume of each 50 ms as the stream reaches it.
    void play(const Sound& sound) {
        if (!sound.samples.empty()) {
            const auto stream = audio::Stream::open(sound.sampleRate, /*channels=*/1);
            stream->write(sound.samples);
            const int block = blockLength(sound.sampleRate);
            const double length = sound.seconds();
            long heard = -1;
            int stillLooks = 0;
            for (double position = 0; position + kEndTolerance < length && wait();) {
                const double last = std::exchange(position, stream->position());
                stillLooks = position == last ? stillLooks + 1 : 0;
                if (stillLooks > kLooksToStop && position + kVolumeSeconds >= length) break;
                const long at = std::min(static_cast<long>(position / kVolumeSeconds),
                                         static_cast<long>(sound.samples.size() - 1) / block);
                if (at == std::exchange(heard, at)) continue;
                const size_t first = static_cast<size_t>(at) * block;
                const size_t count = std::min<size_t>(block, sound.samples.size() - first);
                reportVolume(volumeOf(std::span(sound.samples).subspan(first, count)));
            }
        }
        end();
    }
};

void Player::playFile(std::string path, std::string fullPath) {
    begin([path = std::move(path), fullPath = std::move(fullPath)](Playback& playback) {
        if (fullPath.empty()) {
            files::reportMissing(path);
            playback.play(Sound{});
            return;
        }
        const auto [sound, whyNot] = decodeSound(fullPath);
        if (!sound) files::reportMissing(path, whyNot);
        playback.play(sound.value_or(Sound{}));
    });
}

void Player::playSound(Sound sound) {
    begin([sound = std::move(sound)](Playback& playback) { playback.play(sound); });
}

void Player::cutOff() {
    const std::lock_guard guard(lock);
    if (current) current->stop(/*withReport=*/false);
    if (thread.joinable()) thread.join();
    current.reset();
}

void Player::begin(std::function<void(Playback&)> play) {
    const std::lock_guard guard(lock);
    if (current) current->stop(/*withReport=*/true);
    if (thread.joinable()) thread.join();
    current = std::make_shared<Playback>();
    thread = std::thread([playback = current, play = std::move(play)] { play(*playback); });
}

}  // namespace hearing
