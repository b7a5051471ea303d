/*
 * Opens SDL's video, a window and its OpenGL ES 3 context, in that order because each needs the
 * one before, and closes them in reverse. When a step fails, the constructor undoes what was
 * opened and throws. Sizes are given in two units, drawable pixels and window units, which can
 * differ on a dense screen.
 */
#include "engine/window/Display.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/draw/Heap.h"
#include "engine/window/LeakChecks.h"

#include <algorithm>

namespace {

constexpr const char* kOffscreenDriver = "offscreen";
constexpr int kSmallestSide = 200;
constexpr int kRoomForTitleBar = 48;

void startVideo(bool offscreen) {
    // SDL can make mouse events out of touches and the reverse. With both off, one press is not
    // heard twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Off screen, SDL leaves the signals alone, so Ctrl-C ends the process instead of becoming a
    // quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    // The hint also reflects SDL's environment variable, so a driver named there is kept even if
    // it draws off screen. It is read before the reset below, which takes back the override made
    // for this start.
    const bool driverIsChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    // SDL falls back on drawing off screen, where nobody would see the app.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    if (started && (driverIsChosen || driver != kOffscreenDriver)) return;
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("There is no display to open a window on: a desktop is needed.");
}

SDL_Point openingSize(const WindowOptions& options) {
    SDL_Rect screen{};
    if (!options.fitsScreen || SDL_GetDisplayUsableBounds(0, &screen) != 0) {
        return {options.width, options.height};
    }
    // Shrinks both sides alike and never enlarges. For 2000 by 1000 on a usable 1600 by 900, the
    // width allows 0.8 and the height 852 / 1000, so the window opens at 1600 by 800.
    const float scale = std::min({1.0f, float(screen.w) / options.width,
                                  float(screen.h - kRoomForTitleBar) / options.height});
    return {int(options.width * scale), int(options.height * scale)};
}

SDL_Window* openWindow(const WindowOptions& options) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect screen{};
    if (options.fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) {
        // Opened at the screen's size: without a window manager nobody would make it so, and the
        // app would draw for a screen that its window does not cover.
        return SDL_CreateWindow(options.title.c_str(), screen.x, screen.y, screen.w, screen.h,
                                flags | SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const SDL_Point size = openingSize(options);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            size.x, size.y, flags);
}

}  // namespace

Display::Display(const WindowOptions& options) {
    heap::tune();
    startVideo(options.offscreen);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // before several threads decode at once
    window_ = openWindow(options);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // The message is made before `close`, whose SDL calls could replace the error. `close` is
        // called by hand because a constructor that throws runs no destructor.
        const auto message = fmt::format("No window with OpenGL ES 3 opens: {}", SDL_GetError());
        close();
        throw std::runtime_error(message);
    }
    if (!options.offscreen) SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    keepDriverLoadedForLeakChecks();
}

void Display::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelRect Display::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // At least one pixel each way, so that a window without area still gives sizes that can be
    // divided by.
    return {.right = std::max(1, width), .top = std::max(1, height)};
}

SDL_Point Display::points() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}
