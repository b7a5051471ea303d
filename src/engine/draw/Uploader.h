// A background thread with a graphics context of its own, whose textures the window can draw.
// Making room for a large texture takes longer than a frame may.
#pragma once

#include <SDL_video.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/draw/Workers.h"

class Uploader {
public:
    // Call it where the window's context is current. Null when the system gives no second one.
    static std::unique_ptr<Uploader> open();

    Uploader() = default;
    Uploader(const Uploader&) = delete;
    ~Uploader();

    void add(std::function<void()> task) { thread_->add(std::move(task), Workers::Turn::Last); }

private:
    bool createContext();
    bool startThread();

    SDL_Window* hiddenWindow_ = nullptr;  // not every system has contexts without one
    SDL_GLContext context_ = nullptr;
    std::optional<Workers> thread_;
};
