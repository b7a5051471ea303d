// An X server of a test's own, with a mouse that the test moves.
#pragma once

#include <string>

#include "base/Geometry.h"
#include "programs/Process.h"

class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();

    // What a program needs to open its window here.
    Process::Words environment() const { return {"DISPLAY=" + name, "SDL_VIDEODRIVER=x11"}; }

    // A file that always holds the screen's picture, in the format of `xwd`: the pixels come last.
    std::string screenFile() const { return screenFolder / "Xvfb_screen0"; }

    // Waits for the window with this title, which the methods below then work on.
    bool findWindow(const std::string& title);
    Size windowSize() const;
    // The place is in design units, from the lower-left corner.
    void click(Vec2 place) const;

private:
    std::string xdotool(Process::Words arguments) const;

    TempFolder screenFolder;
    Process server;
    std::string name;
    std::string window;
};
