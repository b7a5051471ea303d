/*
 * Passes the newest text from the caller to one worker thread through a single waiting slot, so a
 * text not yet begun is replaced, not queued. The lock guards the slot, the turn and the stream,
 * and is let go while samples are made. The turn then tells whether they are still wanted.
 */
#include "host/desktop/speech/Speaker.h"

#include <utility>

#include "host/desktop/speech/Synthesis.h"
#include "host/desktop/speech/Utterance.h"

namespace speech {

Speaker::~Speaker() {
    std::unique_lock guard(lock);
    isStopping = true;
    guard.unlock();
    wake.notify_one();
    // A synthesis under way is finished first, as the thread looks at isStopping only between
    // requests.
    if (thread.joinable()) thread.join();
}

void Speaker::speak(const std::string& text, const std::string& locale) {
    const std::lock_guard guard(lock);
    ++turn;
    stream.reset();
    waiting.reset();
    if (!hasWords(text)) return;

    // Opened here and not when the samples are ready, so that a pause meanwhile holds it too.
    const std::string language = languageFor(text, locale);
    stream = audio::Stream::open(sampleRateOf(language), /*channels=*/1);
    submit({text, language, turn});
}

void Speaker::warmUp(const std::string& locale) {
    const std::lock_guard guard(lock);
    // A waiting text is not displaced: it loads its own voice.
    if (!waiting) submit({.language = languageFor("", locale)});
}

void Speaker::submit(Request request) {
    waiting = std::move(request);
    if (!thread.joinable()) thread = std::thread([this] { run(); });
    wake.notify_one();
}

void Speaker::run() {
    std::unique_lock guard(lock);
    while (true) {
        wake.wait(guard, [this] { return waiting || isStopping; });
        if (isStopping) return;
        const Request request = *std::exchange(waiting, std::nullopt);
        guard.unlock();
        const Samples samples = synthesise(request.text, request.language);
        guard.lock();
        // A speak() during the synthesis has raised turn, say from 3 to 4, so the samples of 3 are
        // dropped.
        if (stream && request.turn == turn) stream->write(samples);
    }
}

}  // namespace speech
