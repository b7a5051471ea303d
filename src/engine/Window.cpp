/*
 * Drives the whole program from run(): it sleeps until a step is due, handles the waiting events,
 * takes the stage's steps at a fixed rate and draws at most one picture for them. Parts joins the
 * display, the renderer and the input, and passes changes of the window on to the stage and the
 * listener. A picture reaches the window only if something was drawn anew or needsShowing asks for
 * it.
 */
#include "engine/Window.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <thread>

#include "engine/Stage.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Stopwatch.h"
#include "engine/draw/Surface.h"
#include "engine/window/Display.h"
#include "engine/window/InputFeed.h"

namespace {

using RealTime = std::chrono::steady_clock;

constexpr auto kFramePeriod =
    std::chrono::duration_cast<RealTime::duration>(std::chrono::duration<float>(Stage::kFrameTime));
// A slow display gets several steps for each picture. After a longer stall, time is let go.
constexpr int kMostStepsForOnePicture = 6;
// Waking up is most of what a still screen costs, so it then takes its steps two at a time.
constexpr int kStillPicturesBeforeDozing = 30;

void tell(const std::function<void()>& handler) {
    if (handler) handler();
}

}  // namespace

// The order of the members matters: the renderer is built from the display's pixels, so the
// display must come first, and it is destroyed after the renderer.
struct Window::Parts {
    Display display;
    Renderer renderer;
    InputFeed feed;
    WindowListener listener;
    bool isMinimised = false;
    bool needsShowing = false;

    explicit Parts(const WindowOptions& options)
        : display(options), renderer(display.pixels(), options.decodeAhead) {
        giveStageItsShape();
    }

    void giveStageItsShape() {
        const PixelRect pixels = display.pixels();
        stage().setWindowAspect(float(pixels.width()) / pixels.height());
        stage().setPixelSize({pixels.width(), pixels.height()});
    }

    void followSize() {
        // Both resize() and SDL's event lead here; whichever comes second finds the sizes equal
        // and does nothing.
        if (display.pixels() == renderer.viewport().window) return;
        giveStageItsShape();
        renderer.resize(display.pixels());
    }

    void setMinimised(bool minimised) {
        // The listener hears only real changes: a window that is maximised without having been
        // minimised tells it nothing.
        if (std::exchange(isMinimised, minimised) == minimised) return;
        if (minimised) feed.cancelTouches();
        tell(minimised ? listener.minimised : listener.restored);
    }

    // A listener for closing takes over the decision, and the stage then runs on unless that
    // listener ends it.
    void close() const { listener.closed ? listener.closed() : stage().end(); }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_CLOSE:
                return close();
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                return followSize();
            case SDL_WINDOWEVENT_EXPOSED:
                // The picture itself is still good, so draw() need only copy it to the window
                // again.
                needsShowing = true;
                return;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                return feed.cancelTouches();
            case SDL_WINDOWEVENT_MINIMIZED:
                return setMinimised(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                return setMinimised(false);
        }
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT) return handle(event.window);
        if (event.type == SDL_QUIT) return close();
        feed.handle(event, renderer.viewport(), display.points());
    }
};

Window::Window(const WindowOptions& options) : parts_(std::make_unique<Parts>(options)) {}

Window::~Window() = default;

void Window::setListener(WindowListener listener) {
    parts_->listener = std::move(listener);
}

void Window::run() {
    // The moment at which the next step is due. It moves by whole periods, not from the time of
    // waking, so small delays do not add up.
    auto nextStep = RealTime::now();
    int stillPictures = 0;
    while (!stage().isEnding()) {
        const bool dozes = stillPictures == kStillPicturesBeforeDozing;
        // When dozing, it wakes one period late and the loop below catches up with two steps.
        std::this_thread::sleep_until(dozes ? nextStep + kFramePeriod : nextStep);
        pollEvents();
        const auto now = RealTime::now();
        // The limit is about 100 ms. After a stall of 250 ms one step is taken and the rest is
        // forgotten; when 40 ms late, three steps are taken, those due 40, 23 and 7 ms ago.
        if (now - nextStep > kFramePeriod * kMostStepsForOnePicture) nextStep = now;
        for (; nextStep <= now && !stage().isEnding(); nextStep += kFramePeriod) {
            tell(parts_->listener.beforeStep);
            stage().step();
        }
        // draw() is not called for a minimised window, which therefore counts as still and soon
        // dozes.
        const bool drawn = !parts_->isMinimised && !stage().isEnding() && draw().drawn;
        stillPictures = drawn ? 0 : std::min(stillPictures + 1, kStillPicturesBeforeDozing);
    }
}

void Window::pollEvents() {
    InputFeed::followTextReceiver();
    for (SDL_Event event; SDL_PollEvent(&event);) parts_->handle(event);
}

DrawStats Window::draw() {
    const Stopwatch stopwatch;
    if (stage().allowsChores()) parts_->renderer.rehearseNextState();
    DrawStats stats = parts_->renderer.draw(ImageStore::Haste::Hurried);
    // The exchange stands first so that the flag is cleared even when a new picture was drawn; the
    // other way round, the next call would copy once more for nothing.
    if (std::exchange(parts_->needsShowing, false) || stats.drawn) {
        parts_->renderer.copyToWindow();
        parts_->display.show();
        // Waits until the graphics commands are done, so that totalMs includes their time.
        glFinish();
    }
    parts_->feed.noteShown();  // what was not drawn anew looks as it did
    stats.totalMs = stopwatch.milliseconds();
    return stats;
}

void Window::invalidate() {
    parts_->renderer.invalidate();
}

Screenshot Window::screenshot() {
    // This drawing does not reach the window. The flag makes the next draw() show it, even if that
    // finds nothing new to draw.
    if (parts_->renderer.draw(ImageStore::Haste::Exact).drawn) parts_->needsShowing = true;
    return parts_->renderer.readPixels();
}

Screenshot Window::screenshot(const WindowArea& area) {
    if (parts_->renderer.draw(ImageStore::Haste::Exact).drawn) parts_->needsShowing = true;
    return parts_->renderer.readPixels(area);
}

void Window::resize(int width, int height) {
    parts_->display.resize(width, height);
    // Followed at once, so that the stage and the renderer have the new size on return, without
    // waiting for the event.
    parts_->followSize();
}

bool Screenshot::savePng(const std::string& file) const {
    constexpr int kBitsPerPixel = 32;
    // The surface borrows the pixels without copying them. SDL asks for a pointer that is not
    // const, but saving only reads through it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(pixels.data()), width, height, kBitsPerPixel, width * int(sizeof(Color)),
        SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}
