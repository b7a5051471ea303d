/*
 * Opens the key-value store in its folder and writes the modes into it. Clearing the store wipes
 * the modes too, so both ways end in writeModes().
 */
#include "host/StateFolder.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/Store.h"

namespace {

void writeModes(const Modes& modes) {
    store::setBool("sign_language_mode_on", modes.signLanguage);
    store::setBool("review_mode_on", modes.review);
    store::flush();
}

}  // namespace

std::string openStateFolder(const std::string& folder, const Modes& modes) {
    std::error_code error;
    // Joining an empty part adds the closing "/": "state" under /tmp becomes "/tmp/state/".
    const std::string path = std::filesystem::absolute(folder, error) / "";
    if (!error) std::filesystem::create_directories(path, error);
    if (error) {
        throw StateFolderError(
            fmt::format("cannot keep progress in \"{}\": {}", folder, error.message()));
    }
    store::open(path + "progress.db");
    writeModes(modes);
    return path;
}

void resetStore(const Modes& modes) {
    store::clear();
    writeModes(modes);
}
