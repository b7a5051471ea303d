// The app in a window, with sound, from its launch to its end: what the desktop program and the
// tablet library share. The host must be set first.
#pragma once

#include "app/AppDelegate.h"
#include "engine/Window.h"

class WindowedApp {
public:
    // Ends the process when the host's data folder holds no curriculum.
    WindowedApp();

    // Returns when the app ends, with an exit status. A failure has been logged by then.
    int run(WindowOptions options);

    // Being told the same twice is harmless.
    void setInBackground(bool inBackground);

private:
    AppDelegate app;
    bool isInBackground = false;
};
