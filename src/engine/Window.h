// The one window, on the display or off screen: it draws the stage, feeds `input()` and runs the
// frame loop. The engine also runs without one, and then decodes and rasterises nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Color.h"

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 900;
    bool fitsScreen = false;  // opens smaller, in the same shape, on a screen that lacks the room
    bool fullscreen = false;
    bool offscreen = false;  // needs no display
    // Decodes pictures in the background as soon as they are loaded, not when first drawn. Switch
    // it off for a window that only takes the odd screenshot.
    bool decodeAhead = true;
};

struct WindowListener {
    std::function<void()> minimised;
    std::function<void()> restored;
    std::function<void()> closed;  // without one, closing the window ends the stage
    std::function<void()> beforeStep;
};

struct DrawStats {
    bool drawn = false;       // false when the frame would have equalled the last
    bool isDecoding = false;  // pictures are being made in the background
    int drawCalls = 0;
    double batchingMs = 0;  // recording and batching, without the driver's work
    double totalMs = 0;     // until the last pixel is done
};

// A part of the window, in pixels from its top-left corner.
struct WindowArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // row by row from the top

    Color at(int x, int y) const { return pixels.at(std::size_t(y) * width + x); }
    bool savePng(const std::string& file) const;
};

class Window {
public:
    // Gives the stage the window's shape. Throws std::runtime_error, with a message for the user,
    // when there is no display or no OpenGL ES 3. Destroy it before the singletons are reset.
    explicit Window(const WindowOptions& options = {});
    ~Window();

    void setListener(WindowListener listener);

    // Takes input, steps the stage 60 times a second and draws it, until the stage ends.
    void run();

    // The parts of `run`, for those who step the stage themselves.
    void pollEvents();
    DrawStats draw();
    // Makes the next `draw` draw every pixel, changed or not.
    void invalidate();

    // Draws the stage as it is now, with every picture at its proper resolution.
    Screenshot screenshot();
    // The same, but only the part of the window within `area` is read, which takes a fraction of
    // the time when the area is small.
    Screenshot screenshot(const WindowArea& area);
    void resize(int width, int height);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
