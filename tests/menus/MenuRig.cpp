/*
 * Turns the steps of a child in the title and course scenes into taps and waits, and reads the
 * results from the scene tree and the rig's journal. Steps that change the scene settle before
 * they return, and some then wait out an animation, so that the next tap meets a scene at rest. A
 * test first gets to the title, enters or shows a course, and then asks for rooms, lamps or
 * sounds.
 */
#include "menus/MenuRig.h"

#include <fmt/format.h>

#include "core/UserManager.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "engine/ui/TextField.h"

namespace {

constexpr int kDays = 3;
constexpr Seconds kLongestFlicker = 1;
constexpr Seconds kPopupSlideTime = 0.3f;

}  // namespace

// The table is built per course, level and day: a `lastLevel` of 1 gives two courses of two levels
// with three days each, twelve days in all. In the level line {1} stands twice, so level 2 is
// named "Step 2" and numbered 2. A negative `lastLevel` leaves the table empty.
RigOptions withLevelsUpTo(int lastLevel) {
    std::string table;
    for (const char course : {kLiteracyCourse, kMathCourse}) {
        for (int level = 0; level <= lastLevel; ++level) {
            table += fmt::format("level\ten-US\tStep {1}\t{0}\t{1}\t{2}\n", course, level, kDays);
            for (int day = 1; day <= kDays; ++day) {
                table += fmt::format("day\t{}\t1\ngame\tCounting\t2\t-\n", day);
            }
        }
    }
    return {.files = {{"localized/curriculumdata_en.tsv", table}}};
}

std::string levelID(char course, int level) {
    return makeLevelID("en-US", course, level);
}

void MenuRig::sitThroughIntro() {
    waitForTitle();
    wait(kIntroTime);
}

void MenuRig::skipGuides() {
    currentUser().setGuideCoopStatus(GuideStatus::Finished);
    currentUser().setGuideDayStatus(GuideStatus::Finished);
}

void MenuRig::enterCourse(char course) {
    tapPicture(course == kLiteracyCourse ? "main_coop_literacy" : "main_coop_math");
    waitFor<CourseScene>();
    settle();
    wait(kLongestFlicker);
}

void MenuRig::forgetProgress() {
    waitForTitle();
    // This empties the store, so the guides are marked as finished after it and not before.
    store::clear();
    skipGuides();
}

void MenuRig::showCourse(const Ref<Scene>& course) {
    stage().push(course);
    settle();
    wait(kLongestFlicker);
}

Room& MenuRig::room(int level) {
    Room* found = findIf<Room>([level](const Room& room) { return room.level() == level; });
    // Throws instead of returning null, so callers can use the room unchecked.
    if (!found) throw Stuck(fmt::format("there is no room of level {}", level));
    return *found;
}

std::vector<int> MenuRig::litLevels() {
    std::vector<int> levels;
    for (Room* each : findAll<Room>()) {
        if (findPicture("light.png", each)) levels.push_back(each->level());
    }
    // Sorted, so that tests need not know the order of the rooms in the scene.
    std::ranges::sort(levels);
    return levels;
}

void MenuRig::goBack() {
    back();
    settle();
}

void MenuRig::answerPrompt(const std::string& password, std::string_view button) {
    // The prompt is still sliding in, and a tap on the moving field could miss.
    wait(kPopupSlideTime);
    tap(waitFor<ui::TextField>());
    type(password);
    tapText(button);
}

int MenuRig::timesHeard(std::string_view part) {
    // Counts paths, so one that holds `part` twice counts once, and an empty `part` counts every
    // sound.
    return std::ranges::count_if(journal().sounds(), [part](const std::string& path) {
        return path.find(part) != std::string::npos;
    });
}

std::vector<std::string> MenuRig::alertTitles() {
    std::vector<std::string> titles;
    for (const Json::Value& call : journal().hostCalls("showNativeAlert")) {
        titles.push_back(call[0].asString());
    }
    return titles;
}
