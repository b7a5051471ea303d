// The sounds that are playing. With a sound card, its thread moves them on by mixing them;
// without one, the app's clock does. Every method may be called from any thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/Sound.h"

namespace audio {

enum class Channel { Music, Effects, Streams };

// One playing of a sound.
struct Voice {
    std::shared_ptr<Sound> sound;
    Channel channel = Channel::Effects;
    Playhead playhead;
    StereoSum gain{1, 1};
    bool isPaused = false;
    bool isHeld = false;  // a stream paused along with the effects, whatever its owner wants
};

class Mixer {
public:
    // Never 0, and never used twice.
    using VoiceId = unsigned;

    explicit Mixer(bool hasDevice) : hasDevice(hasDevice) {}

    VoiceId start(Voice voice);
    void stop(VoiceId id);
    void stopAll(Channel channel);
    // Reads or changes a voice, unless it has ended.
    void visit(VoiceId id, const std::function<void(Voice&)>& visitor);
    void visitAll(Channel channel, const std::function<void(Voice&)>& visitor);

    void setVolume(Channel channel, float volume);

    // Fills the sound card's next buffer.
    void mix(std::span<StereoSample> output);

private:
    std::unique_lock<std::mutex> lockAtPresent();
    void moveVoices(const std::function<bool(Voice&)>& move);

    const bool hasDevice;
    std::mutex lock;
    std::map<VoiceId, Voice> voices;
    std::map<Channel, float> volumes{
        {Channel::Music, 1}, {Channel::Effects, 1}, {Channel::Streams, 1}};
    VoiceId lastId = 0;
    double lastClockTime = 0;
    std::vector<StereoSum> sums;
};

}  // namespace audio
