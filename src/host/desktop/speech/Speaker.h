// Speaks one text at a time through the engine's mixer. Synthesis runs on a thread of its own,
// which starts with the first request, so speech costs the app's start-up nothing.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/Audio.h"

namespace speech {

class Speaker {
public:
    ~Speaker();

    // Cuts off the last text, so one without words, such as " ", just silences.
    void speak(const std::string& text, const std::string& locale);
    // Loads the locale's voice ahead of its first text.
    void warmUp(const std::string& locale);

private:
    struct Request {
        std::string text;
        std::string language;
        unsigned turn = 0;
    };

    void submit(Request request);
    void run();

    std::mutex lock;
    std::condition_variable wake;
    std::optional<Request> waiting;
    unsigned turn = 0;  // counts the texts: only the latest may be heard
    std::unique_ptr<audio::Stream> stream;
    bool isStopping = false;
    std::thread thread;
};

}  // namespace speech
