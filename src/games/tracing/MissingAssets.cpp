/*
 * Gathers a line of text for a missing voice or video and shows the lines together, so that a
 * whole table can be gone through before its author is told.
 */
#include "games/tracing/MissingAssets.h"

#include <fmt/format.h>

#include "core/NativeAlert.h"
#include "engine/Files.h"
#include "locale/CommonSound.h"

namespace zavedorovu {

void MissingAssets::note(std::string_view what, std::string_view name,
                         std::string_view languageTag) {
    // A missing cat.mp4 under the tag en adds "missing video : [cat.mp4] (en)". A name that is
    // noted twice is listed twice.
    message_ += fmt::format("missing {} : [{}] ({})\n", what, name, languageTag);
}

void MissingAssets::checkWordVoice(const std::string& word, std::string_view languageTag) {
    if (word != kNoEntry && CommonSound::soundForWord(word).bad()) {
        note("sound for word", word, languageTag);
    }
}

void MissingAssets::checkVideo(const std::string& folder, const std::string& fileName,
                               std::string_view languageTag) {
    if (fileName != kNoEntry && !files::exists(folder + fileName)) {
        note("video", fileName, languageTag);
    }
}

void MissingAssets::alert(const std::string& title) const {
    if (!message_.empty()) NativeAlert::show(title, message_, "OK");
}

}  // namespace zavedorovu
