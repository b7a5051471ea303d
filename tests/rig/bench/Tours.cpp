#include "rig/bench/Tours.h"

#include "rig/Rig.h"

namespace {

constexpr Seconds kLookAroundTime = 6;

// Its last level, which has the most on screen.
Tour playOf(const std::string& name) {
    return [name](Rig& rig, const auto& arrived) {
        rig.waitForTitle();
        const PlayableLevel level = playableLevels().at(name).back();
        arrived();
        rig.launch(name, level.level, level.parameter);
        rig.play(Manner::ErrFirst);
    };
}

void tourTitle(Rig& rig, const std::function<void()>& arrived) {
    rig.waitForTitle();
    arrived();
    rig.wait(kLookAroundTime);
}

// The first visit, on which the lamps flicker and the guide zooms in.
void tourCourse(Rig& rig, const std::function<void()>& arrived) {
    rig.waitForTitle();
    rig.wait(kLookAroundTime);
    arrived();
    rig.tap(findPicture("main_coop_literacy"));
    rig.wait(kLookAroundTime);
}

}  // namespace

std::map<std::string, Tour> allTours() {
    std::map<std::string, Tour> tours{{"Title", tourTitle}, {"Course", tourCourse}};
    for (const auto& [name, player] : Player::all()) tours[name] = playOf(name);
    return tours;
}
