/*
 * Gives a single worker thread a context that shares textures with the window's. The calling
 * thread creates it on a hidden window, and the worker claims it as its first task. If either step
 * fails, open returns null and the destructor clears up.
 */
#include "engine/draw/Uploader.h"

#include <future>

std::unique_ptr<Uploader> Uploader::open() {
    auto uploader = std::make_unique<Uploader>();
    return uploader->createContext() && uploader->startThread() ? std::move(uploader) : nullptr;
}

Uploader::~Uploader() {
    // The thread goes first: as it ends it lets go of the context, which is deleted next.
    thread_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (hiddenWindow_) SDL_DestroyWindow(hiddenWindow_);
}

bool Uploader::createContext() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    const SDL_GLContext windowContext = SDL_GL_GetCurrentContext();
    hiddenWindow_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!hiddenWindow_) return false;

    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    context_ = SDL_GL_CreateContext(hiddenWindow_);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Creating a context also makes it current, so the window's is put back, which leaves the new
    // one free for the worker.
    SDL_GL_MakeCurrent(window, windowContext);
    return context_ != nullptr;
}

bool Uploader::startThread() {
    thread_.emplace(1, /*atEnd=*/[] { SDL_GL_MakeCurrent(nullptr, nullptr); });
    const auto hasContext = std::make_shared<std::promise<bool>>();
    add([=, this] { hasContext->set_value(SDL_GL_MakeCurrent(hiddenWindow_, context_) == 0); });
    return hasContext->get_future().get();
}
