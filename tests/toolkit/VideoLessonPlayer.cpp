// A video lesson asks only to be watched.
#include "engine/Files.h"
#include "rig/Rig.h"
#include "toolkit/CompletePopup.h"

namespace {

constexpr Seconds kLongestLesson = 300;

void watch(Rig& rig, Manner) {
    rig.waitUntil(CompletePopup::isUp, "the lesson to end", kLongestLesson);
}

std::vector<PlayableLevel> lessons() {
    std::vector<PlayableLevel> found;
    for (const std::string& file : files::list(files::root())) {
        // Cuts the root's length off the front, so a level is named by what follows the root; this
        // holds only while each listed path begins with that same root.
        if (file.ends_with(".mp4")) found.push_back({0, file.substr(files::root().size())});
    }
    return found;
}

const Player player({.name = "Video", .play = watch, .levels = lessons});

}  // namespace
