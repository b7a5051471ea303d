// Fills sounds from their files on a thread of its own, always serving first the sound that is
// closest to running dry. A streamed sound is kept only a little ahead of its playing.
#pragma once

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/audio/Resampler.h"
#include "engine/audio/Sound.h"
#include "engine/media/MediaReader.h"

namespace audio {

struct SoundFile {
    std::string path;  // as it was asked for
    std::string fullPath;
    bool mayLackSound = false;  // a video: no sound track is no fault

    // The file's sound track; null, and reported, when it is damaged.
    std::unique_ptr<MediaReader> open() const;
    void reportDamage() const;
};

class SoundLoader {
public:
    SoundLoader();
    ~SoundLoader();

    // Fills `sound` for as long as somebody else holds it. A `repeated` file never ends.
    void load(const std::shared_ptr<Sound>& sound, SoundFile file, bool repeated);

private:
    struct Job {
        std::weak_ptr<Sound> sound;
        SoundFile file;
        bool repeated = false;
        std::unique_ptr<MediaReader> reader;
        Resampler resampler;
        bool gaveSamples = false;  // since the file was opened or last rewound

        bool decodeSome(Sound& target);
    };

    void run();
    std::list<Job>::iterator mostUrgentJob();

    std::mutex lock;
    std::condition_variable wake;
    std::list<Job> jobs;
    bool isStopping = false;
    std::thread thread;
};

}  // namespace audio
