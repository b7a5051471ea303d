/*
 * Turns the app's sound calls into voices on the mixer of one current output. Effects are loaded
 * once per full path and shared by their voices, while music is streamed from its file. Opening or
 * closing the device replaces the whole output: voices and loaded effects go, the volumes and the
 * observer stay. A stream holds its own share of the output it was made with, so it can outlive
 * such a switch.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

#include "base/Singleton.h"
#include "engine/Files.h"
#include "engine/audio/Output.h"
#include "engine/media/MediaLibraries.h"

namespace audio {
namespace {

// The limits are three octaves either way. The lower one is above zero, so a pitch of 0 cannot
// leave an effect standing still.
constexpr float kLowestPitch = 0.125f;
constexpr float kHighestPitch = 8;

struct State {
    // Streams on other threads take their own share of it, under the lock.
    std::shared_ptr<Output> output = std::make_shared<Output>();
    // This guards the pointer, not the output. Only the main thread replaces it, so reads on that
    // thread go without the lock.
    std::mutex outputLock;

    std::map<std::string, std::shared_ptr<Sound>> effectsByFullPath;
    Mixer::VoiceId music = 0;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::function<void(const Started&)> observer;
};

State& state() {
    return singleton<State>();
}

std::shared_ptr<Output> sharedOutput() {
    const std::lock_guard guard(state().outputLock);
    // The caller gets a share of its own, which keeps the output alive after the lock is released.
    return state().output;
}

Mixer& mixer() {
    // The reference belongs to the current output, so do not keep it across switchTo().
    return state().output->mixer();
}

void switchTo(std::unique_ptr<Device> device) {
    // A stream may keep the old output alive, so its voices are stopped explicitly instead of
    // being left to end with it.
    for (const Channel channel : {Channel::Music, Channel::Effects, Channel::Streams}) {
        mixer().stopAll(channel);
    }
    // The next use of an effect loads it through the new output. This matters after a silent
    // spell, in which nothing is decoded.
    state().effectsByFullPath.clear();
    state().music = 0;

    // The lock is held until the volumes are set, so a stream opened on another thread cannot pick
    // up the new output before then.
    const std::lock_guard guard(state().outputLock);
    state().output = std::make_shared<Output>(std::move(device));
    mixer().setVolume(Channel::Music, state().musicVolume);
    mixer().setVolume(Channel::Effects, state().effectsVolume);
}

// Like std::clamp, but a value that is not a number gives `low`.
float limit(float value, float low, float high) {
    return value >= low ? std::min(value, high) : low;
}

std::optional<SoundFile> findSound(std::string_view path) {
    // An empty path means no sound and is not reported as missing.
    if (path.empty()) return std::nullopt;
    std::string fullPath = files::find(path);
    if (fullPath.empty()) {
        files::reportMissing(path);
        return std::nullopt;
    }
    return SoundFile{std::string(path), std::move(fullPath)};
}

std::shared_ptr<Sound> loadEffect(std::string_view path) {
    const auto file = findSound(path);
    if (!file) return nullptr;
    // The key is the full path, so different spellings that lead to the same file share one sound.
    std::shared_ptr<Sound>& sound = state().effectsByFullPath[file->fullPath];
    if (!sound) sound = state().output->load(*file);
    return sound;
}

StereoSum gainsOf(const EffectOptions& options) {
    const float gain = limit(options.gain, 0, 1);
    const float pan = limit(options.pan, -1, 1);
    // Panning only lowers the far side: a gain of 0.8 with a pan of 0.5 gives 0.4 on the left and
    // 0.8 on the right. In the centre both sides get the full gain.
    return {gain * std::min(1 - pan, 1.0f), gain * std::min(1 + pan, 1.0f)};
}

void announce(const Started& started) {
    if (state().observer) state().observer(started);
}

void setVoicePaused(Mixer& mixer, Mixer::VoiceId id, bool paused) {
    mixer.visit(id, [=](Voice& voice) { voice.isPaused = paused; });
}

// The answer stays false unless the visit reaches a voice.
bool isVoicePlaying(Mixer::VoiceId id) {
    bool isPlaying = false;
    mixer().visit(id, [&](Voice& voice) { isPlaying = !voice.isPaused; });
    return isPlaying;
}

void setAllEffectsPaused(bool paused) {
    mixer().visitAll(Channel::Effects, [=](Voice& voice) { voice.isPaused = paused; });
    // Streams are held by a flag separate from the one setPaused() uses, so resuming all does not
    // start a stream that its owner paused. Effects have just the one flag, and those paused
    // singly resume with the rest.
    mixer().visitAll(Channel::Streams, [=](Voice& voice) { voice.isHeld = paused; });
}

class MixedStream : public Stream {
public:
    MixedStream(int sampleRate, int channels) : sampleRate(sampleRate), channels(channels) {
        voice = output->mixer().start({.sound = sound, .channel = Channel::Streams});
    }

    // The output reads the file itself; without a `sound` here, write() ignores its samples.
    explicit MixedStream(std::string_view path) : sound(nullptr) {
        const SoundFile file{std::string(path), files::find(path), /*mayLackSound=*/true};
        voice = output->stream(file, Channel::Streams, /*loop=*/false);
    }

    // This goes to the output the stream was made with, which may no longer be the current one.
    ~MixedStream() override { output->mixer().stop(voice); }

    void write(std::span<const std::int16_t> samples) override {
        // A rate or channel count of zero would otherwise be a divisor below.
        if (!sound || sampleRate <= 0 || channels <= 0) return;
        if (output->isSilent()) {
            position();  // the time spent waiting for these samples must not count as played
            // Only the length is queued: 9600 samples in two channels at 48000 per second count as
            // 0.1 seconds.
            sound->appendUnheard(static_cast<double>(samples.size()) / channels / sampleRate);
        } else {
            sound->append(resampler.convert(samples, sampleRate, channels));
        }
    }

    void setPaused(bool paused) override { setVoicePaused(output->mixer(), voice, paused); }

    double position() const override {
        output->mixer().visit(voice, [this](Voice& playing) {
            // The value is remembered so that the position does not fall back to 0 once the voice
            // is gone.
            lastPosition = playing.playhead.position / kSampleRate;
        });
        return lastPosition;
    }

private:
    // This must be declared before `voice`, which the constructors start on it.
    std::shared_ptr<Output> output = sharedOutput();
    std::shared_ptr<Sound> sound = std::make_shared<Sound>(Sound::Kind::Streamed);
    Mixer::VoiceId voice = 0;
    int sampleRate = 0;
    int channels = 0;
    Resampler resampler;
    mutable double lastPosition = 0;
};

}  // namespace

void loadDecodersAhead() {
    loadMediaLibrariesAhead();
}

bool openDevice() {
    // An open device is left alone, so a repeated call does not cut off what is playing.
    if (!state().output->isSilent()) return true;
    auto device = Device::open();
    if (!device) return false;
    switchTo(std::move(device));
    return true;
}

void shutDown() {
    // The output is replaced rather than removed, so state().output is never null and later calls
    // still work.
    switchTo(nullptr);
}

void playMusic(std::string_view path, bool loop) {
    // The old track stops before the new one is looked up, so a missing file leaves silence and
    // the observer hears nothing.
    stopMusic();
    if (const auto file = findSound(path)) {
        state().music = state().output->stream(*file, Channel::Music, loop);
        announce({.path = file->path, .isMusic = true, .options = {.loop = loop}});
    }
}

void stopMusic() {
    mixer().stopAll(Channel::Music);
}

void pauseMusic() {
    setVoicePaused(mixer(), state().music, true);
}

void resumeMusic() {
    setVoicePaused(mixer(), state().music, false);
}

bool isMusicPlaying() {
    return isVoicePlaying(state().music);
}

float musicVolume() {
    return state().musicVolume;
}

void setMusicVolume(float volume) {
    state().musicVolume = limit(volume, 0, 1);
    mixer().setVolume(Channel::Music, state().musicVolume);
}

EffectId playEffect(std::string_view path, const EffectOptions& options) {
    const auto sound = loadEffect(path);
    if (!sound) return 0;
    if (options.gain > 0) sound->markWanted();

    const Playhead playhead{.speed = limit(options.pitch, kLowestPitch, kHighestPitch),
                            .loop = options.loop};
    const EffectId id =
        mixer().start({.sound = sound, .playhead = playhead, .gain = gainsOf(options)});
    // The observer gets the options as requested: a pitch of 20 is reported as 20, though it plays
    // at 8.
    announce({.path = std::string(path), .options = options, .effect = id});
    return id;
}

void stopEffect(EffectId id) {
    mixer().stop(id);
}

void pauseEffect(EffectId id) {
    setVoicePaused(mixer(), id, true);
}

void resumeEffect(EffectId id) {
    setVoicePaused(mixer(), id, false);
}

bool isEffectPlaying(EffectId id) {
    return isVoicePlaying(id);
}

void stopAllEffects() {
    mixer().stopAll(Channel::Effects);
}

void pauseAllEffects() {
    setAllEffectsPaused(true);
}

void resumeAllEffects() {
    setAllEffectsPaused(false);
}

float effectsVolume() {
    return state().effectsVolume;
}

void setEffectsVolume(float volume) {
    state().effectsVolume = limit(volume, 0, 1);
    mixer().setVolume(Channel::Effects, state().effectsVolume);
}

void preloadEffect(std::string_view path) {
    loadEffect(path);
}

void unloadEffect(std::string_view path) {
    // Voices hold their own share of the sound, so dropping this one does not cut them off.
    state().effectsByFullPath.erase(files::find(path));
}

std::unique_ptr<Stream> Stream::open(int sampleRate, int channels) {
    return std::make_unique<MixedStream>(sampleRate, channels);
}

std::unique_ptr<Stream> Stream::openFile(std::string_view path) {
    return std::make_unique<MixedStream>(path);
}

void setObserver(std::function<void(const Started&)> observer) {
    state().observer = std::move(observer);
}

}  // namespace audio
