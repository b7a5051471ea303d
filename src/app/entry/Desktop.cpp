// The program `tarsaschool`.

#include "app/WindowedApp.h"
#include "base/Log.h"
#include "base/Singleton.h"
#include "host/desktop/DesktopHost.h"
#include "locale/LanguageManager.h"

namespace {

int runApp(const Options& options) {
    // This comes first: its constructor opens the data folder, and the locale read next depends on
    // that.
    WindowedApp app;
    // Games speak their lessons, whose language need not be that of the menus.
    host().setDefaultLocale(LanguageManager::getInstance().getCurrentLocaleCode());

    // Without a requested size, the default one is passed and fitsScreen is set.
    const Options::WindowSize size = options.size.value_or(Options::WindowSize{});
    return app.run({.width = size.width,
                    .height = size.height,
                    .fitsScreen = !options.size,
                    .fullscreen = options.fullscreen});
}

}  // namespace

int main(int argc, char** argv) {
    Options options{.stateFolder = defaultStateFolder()};
    // A status here means that the program ends at once, before any host exists.
    if (const auto status = parseCommandLine(argc, argv, options)) return *status;
    try {
        // The host must be set before runApp, whose WindowedApp asks it for the data folder.
        setHost(std::make_shared<DesktopHost>(options));
    } catch (const StateFolderError& error) {
        logError("{}", error.what());
        return kBadUsageStatus;
    }
    const int status = runApp(options);
    // By now runApp has destroyed the app, whose destructor still stops speech reports and sound.
    resetSingletons();
    return status;
}
