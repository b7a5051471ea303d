/*
 * Opens SDL's default playback device in the mixer's own format and lets SDL's audio thread fetch
 * each buffer from the mixer through a callback, so nothing here pushes sound.
 */
#include "engine/audio/Device.h"

#include <SDL.h>

#include "base/Log.h"

namespace audio {
namespace {

constexpr Uint16 kBufferSamples = 1024;  // 23 ms: a tap sounds at once, and a busy core keeps up

void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
    // SDL counts in bytes: 4096 of them, at 4 a sample, make 1024 samples.
    static_cast<Mixer*>(mixer)->mix(
        {reinterpret_cast<StereoSample*>(buffer), bytes / sizeof(StereoSample)});
}

}  // namespace

std::unique_ptr<Device> Device::open() {
    auto device = std::make_unique<Device>();
    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = 2,
                               .samples = kBufferSamples,
                               .callback = fillBuffer,
                               .userdata = device->source.get()};
    // Remembered apart from the id, so that the destructor also undoes a start whose device would
    // not open.
    device->isStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (device->isStarted) device->id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device->id == 0) {
        logInfo("no sound card, so the app runs silently ({})", SDL_GetError());
        return nullptr;
    }
    SDL_PauseAudioDevice(device->id, 0);
    return device;
}

Device::~Device() {
    // Comes before `source` is released, as the callback uses the mixer by plain pointer.
    if (id != 0) SDL_CloseAudioDevice(id);
    if (isStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace audio
