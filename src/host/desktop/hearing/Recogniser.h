// Scores recordings of English reading on a thread of its own, where the acoustic model and the
// dictionary also load, ahead of the first recording. The score goes out as the microphone's
// report. Without the models every recording is judged on its speech alone.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "host/desktop/hearing/Listener.h"
#include "host/desktop/hearing/Scorer.h"

namespace hearing {

class Recogniser {
public:
    explicit Recogniser(std::string modelFolder = kModelFolder);
    Recogniser(const Recogniser&) = delete;
    ~Recogniser();

    // Starts loading, unless that has begun already.
    void load();
    // Scores the recording and reports the score. A new recording takes the place of one that
    // waits.
    void score(Recording recording);
    // Nothing asked for before is reported once this has returned.
    void cancel();

private:
    void run();

    const std::string modelFolder;
    std::mutex lock;
    std::condition_variable wake;
    std::optional<Recording> waiting;
    unsigned turn = 0;  // counts the cancellations
    bool isStopping = false;
    std::thread thread;
};

}  // namespace hearing
