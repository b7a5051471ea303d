#include "host/desktop/hearing/Microphone.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <limits>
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

// Hands over a block every 50 ms by the clock: the file's after a restart, else silence. The file
// is decoded on the stand-in's own thread, which nothing waits for: a slow file, such as a pipe
// that nobody writes to, holds neither the game nor the end of the app.
class StandInFile : public Microphone {
public:
    StandInFile(std::string file, Hear hear) : shared(std::make_shared<Shared>(std::move(hear))) {
        std::thread([shared = shared, file = std::move(file)] { run(*shared, file); }).detach();
    }

    ~StandInFile() override {
        {
            const std::lock_guard guard(shared->lock);
            shared->isStopping = true;
        }
        shared->wake.notify_one();
    }

    void restart() override {
        const std::lock_guard guard(shared->lock);
        shared->position = 0;
    }

private:
    // What the thread and the stand-in share; the thread keeps it as long as it runs. The thread
    // hears under the lock, so that nothing is heard once the stand-in has gone.
    struct Shared {
        explicit Shared(Hear heard) : hear(std::move(heard)) {}

        std::mutex lock;
        std::condition_variable wake;
        // Where the file is heard next; past its end, and so silence, until the first restart.
        size_t position = std::numeric_limits<size_t>::max();
        bool isStopping = false;
        Hear hear;
    };

    static void run(Shared& shared, const std::string& file) {
        const auto [sound, whyNot] = decodeSound(file, kMicrophoneRate);
        if (!sound) logError("{} cannot stand in for the microphone: {}", file, whyNot);
        const std::vector<std::int16_t> none;
        const std::vector<std::int16_t>& samples = sound ? sound->samples : none;

        using Clock = std::chrono::steady_clock;
        const auto interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(kVolumeSeconds));
        std::vector<std::int16_t> block(kMicrophoneBlock);
        std::unique_lock guard(shared.lock);
        for (auto due = Clock::now() + interval;; due += interval) {
            if (shared.wake.wait_until(guard, due, [&] { return shared.isStopping; })) return;
            std::ranges::fill(block, 0);
            const size_t from = std::min(shared.position, samples.size());
            const size_t count = std::min(block.size(), samples.size() - from);
            std::copy_n(samples.begin() + std::ptrdiff_t(from), count, block.begin());
            shared.position = from + count;
            shared.hear(block);
        }
    }

    std::shared_ptr<Shared> shared;
};

}  // namespace

std::unique_ptr<Microphone> openMicrophone(const std::string& standInFile, Hear hear) {
    if (standInFile.empty()) return CaptureDevice::open(std::move(hear));
    return std::make_unique<StandInFile>(standInFile, std::move(hear));
}

}  // namespace hearing
