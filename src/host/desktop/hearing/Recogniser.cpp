/*
 * Passes recordings from the calling threads to one worker through a single slot guarded by a
 * mutex. The worker scores with the mutex released, so callers can replace or cancel work
 * meanwhile. The turn number noted with each recording shows afterwards whether a cancellation
 * came in between.
 */
#include "host/desktop/hearing/Recogniser.h"

#include "host/SpeechReports.h"

namespace hearing {

Recogniser::Recogniser(std::string folder) : modelFolder(std::move(folder)) {}

Recogniser::~Recogniser() {
    {
        const std::lock_guard guard(lock);
        isStopping = true;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
}

void Recogniser::load() {
    const std::lock_guard guard(lock);
    if (!thread.joinable()) thread = std::thread([this] { run(); });
}

void Recogniser::score(Recording recording) {
    {
        const std::lock_guard guard(lock);
        waiting = std::move(recording);
        if (!thread.joinable()) thread = std::thread([this] { run(); });
    }
    wake.notify_one();
}

void Recogniser::cancel() {
    const std::lock_guard guard(lock);
    ++turn;
    waiting.reset();
}

void Recogniser::run() {
    Scorer scorer(modelFolder);
    std::unique_lock guard(lock);
    while (true) {
        wake.wait(guard, [this] { return waiting || isStopping; });
        if (isStopping) return;
        const Recording recording = *std::exchange(waiting, std::nullopt);
        const unsigned scoredFor = turn;
        guard.unlock();
        const int score = scorer.scoreOf(recording);
        guard.lock();
        // The mutex is held here, so cancel() returns either before this check or after the
        // report; the report must not call back into this class, or it would deadlock.
        if (scoredFor == turn) SpeechRecognition::onRecordScore(score);
    }
}

}  // namespace hearing
