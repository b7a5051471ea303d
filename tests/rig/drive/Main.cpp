// The rig for a person or a script: commands in, the journal out, one JSON object a line.
#include <CLI/CLI.hpp>
#include <iostream>

#include "host/desktop/Options.h"
#include "rig/Rig.h"
#include "rig/drive/Commands.h"

namespace {

constexpr const char* kDescription =
    "Plays Tarsa School without a display, by the commands on standard input (docs/testing.md).";

// Must run after `parseCommandLine` has filled `options`. The seed and the debug flag are not
// copied here, because their options write straight into the `RigOptions`.
void adopt(RigOptions& rig, const Options& options) {
    rig.data = options.dataFolder;
    rig.state = options.stateFolder;
    rig.language = options.language;
    rig.user = options.user;
    rig.launch = options.launchString;
    // Without a given size, width and height both come from the default `WindowSize`.
    rig.width = options.size.value_or(Options::WindowSize{}).width;
    rig.height = options.size.value_or(Options::WindowSize{}).height;
    rig.signLanguage = options.modes.signLanguage;
    rig.review = options.modes.review;
}

// Goes on after a command that fails, so that a script can still look at the screen.
bool runScript(Rig& rig, std::istream& script) {
    bool succeeded = true;
    for (std::string line; std::getline(script, line);) {
        try {
            runCommand(rig, line);
        } catch (const std::exception& failure) {
            Json::Value entry;
            entry["text"] = line + ": " + failure.what();
            rig.journal().add("error", std::move(entry));
            succeeded = false;
        }
        // Runs after a failed line too, so that entries do not pile up over a long script.
        rig.journal().clear();
    }
    return succeeded;
}

}  // namespace

int main(int argc, char** argv) {
    // `std::endl` flushes each entry, so a program at the other end of a pipe can read it before
    // it sends its next command.
    RigOptions rigOptions{.toleratesMissingFiles = true, .sink = [](const Json::Value& entry) {
                              std::cout << toLine(entry) << std::endl;
                          }};
    // Starts from the rig's own data folder, so `adopt` hands the same one back when the command
    // line names no other.
    Options options{.dataFolder = rigOptions.data};
    const auto addOwnOptions = [&](CLI::App& commandLine) {
        commandLine.description(kDescription);
        commandLine.remove_option(commandLine.get_option("--fullscreen"));
        commandLine.remove_option(commandLine.get_option("--microphone"));  // the rig's child reads
        // Records go to standard output only.
        commandLine.get_option("--state")->description("Where progress, coins and fish are kept");
        commandLine.add_option("--seed", rigOptions.seed, "The seed of all randomness");
        commandLine.add_flag("--debug", rigOptions.debug, "Start in debug mode");
    };
    // A status here ends the program before a rig is built.
    if (const auto status = parseCommandLine(argc, argv, options, addOwnOptions)) return *status;
    adopt(rigOptions, options);

    try {
        Rig rig(rigOptions);
        // One failed command is enough for a failing exit status, even when all later ones
        // succeed.
        return runScript(rig, std::cin) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        // `runScript` keeps the exceptions of commands to itself, so a `StateFolderError` that
        // gets here was not thrown by one.
        return dynamic_cast<const StateFolderError*>(&failure) ? kBadUsageStatus : EXIT_FAILURE;
    }
}
