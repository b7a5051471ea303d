/*
 * Runs an Xvfb server as a child process and works it through the `xdotool` program. The
 * constructor returns once the server has printed its display number. `findWindow` must succeed
 * before `windowSize` or `click` is used, as both work on the window id that it stores.
 */
#include "programs/VirtualDisplay.h"

#include <csignal>
#include <sstream>

#include "support/Eventually.h"

namespace {

constexpr float kDesignHeight = 1800;

// The first line that is a number and nothing else; empty when there is none.
std::string numberIn(const std::string& output) {
    std::istringstream lines(output);
    // A last line without its newline sets eof and is passed over, so a number that is still being
    // written, such as the 1 of 12, is not taken.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == line.npos) return line;
    }
    return {};
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height)
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-fbdir", screenFolder.path, "-screen", "0",
              fmt::format("{}x{}x24", width, height)}) {
    // The server picks a free number, and prints it when it is ready.
    eventually([this] { return !numberIn(server.output()).empty() || !server.isRunning(); });
    if (!server.isRunning()) throw std::runtime_error("Xvfb did not start: " + server.output());
    name = ":" + numberIn(server.output());
}

VirtualDisplay::~VirtualDisplay() {
    server.signal(SIGTERM);  // lets it remove its socket
    server.exitStatus();
}

std::string VirtualDisplay::xdotool(Process::Words arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(arguments, environment());
    tool.exitStatus();
    return tool.output();
}

bool VirtualDisplay::findWindow(const std::string& title) {
    return eventually([&] {
        window = numberIn(xdotool({"search", "--onlyvisible", "--name", title}));
        return !window.empty();
    });
}

Size VirtualDisplay::windowSize() const {
    const std::string geometry = xdotool({"getwindowgeometry", window});
    // Without a match this points at the end of the text, and sscanf then reads nothing.
    const std::size_t start = std::min(geometry.find("Geometry:"), geometry.size());
    Size size;
    std::sscanf(geometry.c_str() + start, "Geometry: %fx%f", &size.width, &size.height);
    return size;
}

void VirtualDisplay::click(Vec2 place) const {
    // In a window 900 high the scale is 0.5, so the place (1280, 1500) becomes pixel (640, 150),
    // counted from the top.
    const float scale = windowSize().height / kDesignHeight;
    const auto pixels = [=](float units) { return std::to_string(std::lround(units * scale)); };
    xdotool({"mousemove", "--window", window, pixels(place.x), pixels(kDesignHeight - place.y),
             "mousedown", "1", "sleep", "0.05", "mouseup", "1"});
}
