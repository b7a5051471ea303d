// What the command line chooses about a run of the app.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/StateFolder.h"

namespace CLI {
class App;
}

struct Options {
    struct WindowSize {
        int width = 1280;
        int height = 900;
    };

    std::string language = "en";
    std::string user = "username";
    std::string dataFolder;
    std::string stateFolder;
    std::string launchString;
    std::string microphoneFile;  // a sound that stands in for the microphone
    std::optional<WindowSize> size;
    bool fullscreen = false;
    Modes modes;
};

// The exit status for a value that cannot be used.
constexpr int kBadUsageStatus = 2;

// Where progress is kept unless the command line says otherwise: under $XDG_DATA_HOME.
std::string defaultStateFolder();

// Reads the command line over the defaults in `options`; `addMore` may add a program's own.
// Answers an exit status when the program is to end at once, having printed the help, the
// version, or one line about a bad value.
std::optional<int> parseCommandLine(int argc, const char* const* argv, Options& options,
                                    const std::function<void(CLI::App&)>& addMore = {});
