// The samples of one sound in the mixer's format. One thread appends to it while another plays it.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <span>

namespace audio {

constexpr int kSampleRate = 44100;

struct StereoSample {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

// A sample in the making, with room above the 16-bit range.
struct StereoSum {
    float left = 0;
    float right = 0;
};

// Where one playing of a sound has come to, and how it moves.
struct Playhead {
    double position = 0;  // in samples
    double speed = 1;
    bool loop = false;
};

class Sound {
public:
    enum class Kind {
        Kept,      // holds all its samples, for any number of playings
        Streamed,  // is played once, and forgets what has been played
    };

    explicit Sound(Kind kind) : kind(kind) {}

    bool isStreamed() const { return kind == Kind::Streamed; }

    void append(std::span<const StereoSample> more);
    // Lengthens a sound that nobody will hear, at no cost in memory.
    void appendUnheard(double seconds);
    // Nothing more will be appended.
    void finish();

    // Tells secondsInHand() that somebody is listening.
    void markWanted();
    // How long the sound can play on with the samples it has; infinite until it is wanted.
    double secondsInHand() const;

    // These two move the playhead and answer false at the sound's end. Where samples have yet to
    // arrive, the playhead waits for them.
    bool addTo(std::span<StereoSum> mix, Playhead& playhead, StereoSum gain);
    bool skip(double seconds, Playhead& playhead);

private:
    double length() const { return static_cast<double>(forgotten + samples.size()); }
    bool settle(Playhead& playhead) const;
    void notePlayed(double position);

    const Kind kind;
    mutable std::mutex lock;
    std::deque<StereoSample> samples;
    size_t forgotten = 0;  // how many samples lie before the first one held
    double furthestPlayed = 0;
    bool isWanted = false;
    bool isFinished = false;
};

}  // namespace audio
