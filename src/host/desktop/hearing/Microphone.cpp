#include "host/desktop/hearing/Microphone.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/Log.h"
#include "host/desktop/hearing/SoundFiles.h"
#include "host/desktop/hearing/Volume.h"

namespace hearing {
namespace {

class CaptureDevice : public Microphone {
public:
    static std::unique_ptr<CaptureDevice> open(Hear hear) {
        auto device = std::make_unique<CaptureDevice>(std::move(hear));
        if (device->id == 0) return nullptr;
        return device;
    }

    explicit CaptureDevice(Hear heard) : hear(std::move(heard)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        isStarted = true;
        const SDL_AudioSpec format{.freq = kMicrophoneRate,
                                   .format = AUDIO_S16SYS,
                                   .channels = 1,
                                   .samples = kMicrophoneBlock,
                                   .callback = deliver,
                                   .userdata = this};
        id = SDL_OpenAudioDevice(nullptr, /*iscapture=*/1, &format, nullptr, 0);
        if (id == 0) {
            logInfo("no microphone, so the app hears silence ({})", SDL_GetError());
            return;
        }
        SDL_PauseAudioDevice(id, 0);
    }

    ~CaptureDevice() override {
        if (id != 0) SDL_CloseAudioDevice(id);
        if (isStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    static void deliver(void* device, Uint8* buffer, int bytes) {
        static_cast<CaptureDevice*>(device)->hear(
            {reinterpret_cast<const std::int16_t*>(buffer), bytes / sizeof(std::int16_t)});
    }

    Hear hear;
    SDL_AudioDeviceID id = 0;
    bool isStarted = false;
};

// Hands over a block every 50 ms by the clock: the file's after a restart, else silence.
class StandInFile : public Microphone {
public:
    StandInFile(Sound sound, Hear heard)
        : recording(std::move(sound)), position(recording.samples.size()), hear(std::move(heard)) {
        thread = std::thread([this] { run(); });
    }

    ~StandInFile() override {
        {
            const std::lock_guard guard(lock);
            isStopping = true;
        }
        wake.notify_one();
        thread.join();
    }

    void restart() override {
        const std::lock_guard guard(lock);
        position = 0;
    }

private:
    void run() {
        using Clock = std::chrono::steady_clock;
        const auto interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(kVolumeSeconds));
        std::vector<std::int16_t> block(kMicrophoneBlock);
        std::unique_lock guard(lock);
        for (auto due = Clock::now() + interval; !isStopping; due += interval) {
            if (wake.wait_until(guard, due, [this] { return isStopping; })) return;
            std::ranges::fill(block, 0);
            const size_t count = std::min(block.size(), recording.samples.size() - position);
            std::copy_n(recording.samples.begin() + position, count, block.begin());
            position += count;
            guard.unlock();
            hear(block);
            guard.lock();
        }
    }

    const Sound recording;
    std::mutex lock;
    std::condition_variable wake;
    size_t position;  // where the file is heard next
    bool isStopping = false;
    Hear hear;
    std::thread thread;
};

}  // namespace

std::unique_ptr<Microphone> openMicrophone(const std::string& standInFile, Hear hear) {
    if (standInFile.empty()) return CaptureDevice::open(std::move(hear));
    auto sound = decodeSound(standInFile, kMicrophoneRate);
    if (!sound) {
        logError("{} cannot stand in for the microphone: it holds no sound", standInFile);
        return nullptr;
    }
    return std::make_unique<StandInFile>(std::move(*sound), std::move(hear));
}

}  // namespace hearing
