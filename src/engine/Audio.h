// Sound: one music channel, any number of effects, and streams for speech and video.
//
// Paths are looked up in the pack; a missing or damaged file is silent and is reported through
// files::reportMissing(). Decoding happens on a thread of its own. Until openDevice() succeeds the
// engine is silent: nothing is decoded, yet every sound lasts its true length on the app's clock.
// Main thread only, except where a function says otherwise. Volumes run from 0 to 1.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace audio {

// Starts playing through the sound card. Answers false, and stays silent, when there is none.
bool openDevice();
// Stops every sound, frees the loaded effects and lets go of the sound card.
void shutDown();
// Starts opening the decoders' libraries on a thread of their own, so that the first sound need
// not wait for them.
void loadDecodersAhead();

// Replaces the music, and clears a pause.
void playMusic(std::string_view path, bool loop = false);
void stopMusic();
void pauseMusic();
// Goes on after a pause; never restarts a track that has ended or was stopped.
void resumeMusic();
bool isMusicPlaying();
float musicVolume();
void setMusicVolume(float volume);

// Names one playing of an effect; 0 stands for none, and every operation ignores it.
using EffectId = unsigned;

struct EffectOptions {
    bool loop = false;
    float pitch = 1;  // playing speed: 2 is an octave higher and half as long
    float pan = 0;    // -1 is left, 1 is right
    float gain = 1;
};

// Plays an effect, loading it first if need be. Answers 0 for a file that is not there.
EffectId playEffect(std::string_view path, const EffectOptions& options = {});
void stopEffect(EffectId id);
void pauseEffect(EffectId id);
void resumeEffect(EffectId id);
bool isEffectPlaying(EffectId id);
void stopAllEffects();
// Pauses the effects that are playing, and the streams with them.
void pauseAllEffects();
void resumeAllEffects();
float effectsVolume();
// Also reaches the effects that are playing.
void setEffectsVolume(float volume);

void preloadEffect(std::string_view path);
// Frees an effect's samples. If it is playing, it plays to its end.
void unloadEffect(std::string_view path);

// A sound beside the music and the effects, which plays for as long as this object lives.
// Streams may be made, used and destroyed on any thread.
class Stream {
public:
    // Plays the 16-bit samples given to write(), interleaved when there are two channels.
    static std::unique_ptr<Stream> open(int sampleRate, int channels);
    // Plays the sound track of a file, such as a video. A file without one is silent.
    static std::unique_ptr<Stream> openFile(std::string_view path);

    virtual ~Stream() = default;

    // Queues samples behind those written before.
    virtual void write(std::span<const std::int16_t> samples) = 0;
    virtual void setPaused(bool paused) = 0;
    // Seconds played so far.
    virtual double position() const = 0;
};

// What the observer is told of each music track or effect that starts.
struct Started {
    std::string path;  // as it was asked for
    bool isMusic = false;
    EffectOptions options;  // a gain of 0 marks a silent warm-up
    EffectId effect = 0;
};
void setObserver(std::function<void(const Started&)> observer);

}  // namespace audio
