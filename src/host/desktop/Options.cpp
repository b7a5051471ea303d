/*
 * Turns the command line into Options. parseCommandLine() fills in the default content folder,
 * lets addOptions() and then the caller's addMore bind their options, and parses last. Its answer
 * tells the caller whether to go on: no value means run, a value is the status to exit with. A bad
 * value found by a check or by parseSize() surfaces as a CLI11 parse error and ends in one logged
 * line.
 */
#include "host/desktop/Options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "base/BuildPaths.h"
#include "base/Log.h"
#include "host/desktop/Version.h"

namespace {

constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;

Options::WindowSize parseSize(const std::string& text) {
    // Zeroed, so that sides which are not read fail the tests below.
    Options::WindowSize size{};
    char cross = 0;
    std::istringstream(text) >> size.width >> cross >> size.height;
    // Writing the numbers out again and comparing catches what the stream lets through: "1280x900"
    // comes back the same, but "1280x900px", "01280x900" and "1280*900" do not. The shorter side
    // is held to the lower limit and the longer one to the upper, which covers both sides.
    if (text == fmt::format("{}x{}", size.width, size.height) &&
        std::min(size.width, size.height) >= kShortestSide &&
        std::max(size.width, size.height) <= kLongestSide) {
        return size;
    }
    throw CLI::ValidationError(
        "--size", fmt::format("\"{}\" is not a size like 1280x900, with sides from {} to {}", text,
                              kShortestSide, kLongestSide));
}

void addOptions(CLI::App& app, Options& options) {
    // A CLI11 validator answers with the complaint, and an empty answer means that the value fits.
    const CLI::Validator notEmpty(
        [](const std::string& text) { return text.empty() ? "must not be empty" : ""; }, "");

    app.set_version_flag("--version", fmt::format("Tarsa School {}", kAppVersion));
    app.add_option("--language", options.language, "The language of the menus")
        ->check(CLI::IsMember({"en", "sw", "hi", "ur", "bn"}))
        ->capture_default_str();
    app.add_option("--user", options.user, "The child whose progress, coins and fish are used")
        ->type_name("NAME")
        ->check(notEmpty)
        ->capture_default_str();
    app.add_option("--data", options.dataFolder, "The content pack (default: the starter pack)")
        ->type_name("DIR")
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    app.add_option("--state", options.stateFolder, "Where progress and the event log are kept")
        ->type_name("DIR")
        ->check(notEmpty)
        ->capture_default_str();
    app.add_option("--launch", options.launchString,
                   "Start the timed assessment: Pre-Test for the pre-test, any other text for the "
                   "post-test");
    // The callback runs during app.parse(), after this function has returned. It refers to the
    // caller's options, which must therefore outlive the parse.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = parseSize(text); },
           "The window's size (default: 1280x900, or smaller to fit the screen)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--microphone", options.microphoneFile,
                   "Hear this sound file in place of the microphone, each time the app listens")
        ->type_name("FILE")
        ->check(CLI::Validator(
            [](const std::string& path) {
                // With an error code the test does not throw: a path that cannot be examined is
                // refused as not being a file.
                std::error_code error;
                return std::filesystem::is_regular_file(path, error)
                           ? std::string()
                           : fmt::format("\"{}\" is not a file", path);
            },
            ""));
    app.add_flag("--sign-language", options.modes.signLanguage, "Show sign-language clips");
    app.add_flag("--review", options.modes.review,
                 "Show the reviewers' tools, which can erase all progress");
}

}  // namespace

std::string defaultStateFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // XDG_DATA_HOME counts only as an absolute path, so an empty or relative one is passed over.
    // With HOME=/home/u the answer is then /home/u/.local/share/tarsaschool, and without HOME it
    // starts from the current folder.
    const std::filesystem::path base =
        dataHome && *dataHome == '/' ? dataHome
                                     : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / "tarsaschool";
}

std::optional<int> parseCommandLine(int argc, const char* const* argv, Options& options,
                                    const std::function<void(CLI::App&)>& addMore) {
    // Set before parsing, so that --data can still replace it. A folder that the caller has
    // already chosen is kept.
    if (options.dataFolder.empty()) options.dataFolder = buildpaths::contentDir();
    CLI::App app("Tarsa School: early reading and mathematics for young children.");
    addOptions(app, options);
    if (addMore) addMore(app);
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // --help and --version arrive here as exceptions; exit() prints their text and gives the
        // status. Success derives from ParseError, so this handler must stay first, or a request
        // for help would be logged as a mistake.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        logError("{} (see --help)", error.what());
        return kBadUsageStatus;
    }
}
