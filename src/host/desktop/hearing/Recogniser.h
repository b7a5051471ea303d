// Scores recordings of English reading on a thread of its own, where the acoustic model and the
// dictionary also load, ahead of the first recording. The score goes out as the microphone's
// report. Without the models every recording is judged on its speech alone.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "host/desktop/hearing/Listener.h"
#include "host/desktop/hearing/Reading.h"

struct ps_decoder_s;

namespace hearing {

// Where Debian puts the English models.
constexpr const char* kModelFolder = "/usr/share/pocketsphinx/model/en-us";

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
    void loadModels();
    int scoreOf(const Recording& recording);
    std::optional<int> recognise(const Recording& recording);
    bool setGrammar(const std::string& grammar);
    // What the search heard; null when it cannot run.
    std::optional<Words> decode(const char* search, const Sound& sound);

    const std::string modelFolder;
    std::mutex lock;
    std::condition_variable wake;
    std::optional<Recording> waiting;
    unsigned turn = 0;  // counts the cancellations
    bool isStopping = false;
    ps_decoder_s* decoder = nullptr;  // the thread's own
    std::thread thread;
};

// How long the recording stays at the trigger or above, in seconds.
double secondsOfSpeech(const Sound& sound, int triggerVolume);

}  // namespace hearing
