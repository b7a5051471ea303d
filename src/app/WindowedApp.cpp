#include "app/WindowedApp.h"

#include <cstdlib>

#include "base/Log.h"
#include "engine/Audio.h"
#include "engine/Stage.h"
#include "engine/Store.h"

namespace {

// In milliseconds: as the app ends or goes to the background, where it may be ended, it waits
// this long for a progress file that another program holds.
constexpr int kLastLockWait = 2000;

}  // namespace

WindowedApp::WindowedApp() {
    app.openDataFolder();
}

int WindowedApp::run(WindowOptions options) {
    options.title = AppDelegate::kWindowTitle;
    int status = EXIT_SUCCESS;
    try {
        Window window(options);
        audio::openDevice();
        // Flushing costs nothing unless a frame stored something and left it unsaved.
        window.setListener({.minimised = [this] { setInBackground(true); },
                            .restored = [this] { setInBackground(false); },
                            .beforeStep = [] { store::flush(); }});
        app.applicationDidFinishLaunching();
        window.run();
        stage().clear();
    } catch (const std::exception& error) {
        logError("{}", error.what());
        status = EXIT_FAILURE;
    }
    store::flush(kLastLockWait);
    return status;
}

void WindowedApp::setInBackground(bool inBackground) {
    if (inBackground == isInBackground) return;
    isInBackground = inBackground;
    if (inBackground) {
        app.applicationDidEnterBackground();
        store::flush(kLastLockWait);
    } else {
        app.applicationWillEnterForeground();
    }
}
