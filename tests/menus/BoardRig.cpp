/*
 * Builds a menu rig around one made-up level and drives its boards by touch. The constructor
 * writes the level as a curriculum file, starts the rig on it, then puts in the scripted user and
 * an empty floor scene, over which the boards are pushed.
 */
#include "menus/BoardRig.h"

#include <fmt/format.h>

#include "base/MavoUtil.h"
#include "engine/Input.h"
#include "engine/Stage.h"

namespace {

constexpr Seconds kBoardIntroTime = 2;
constexpr Seconds kDrawerSlideTime = 0.4f;
constexpr float kGripDrop = 20;

// The substitution must come first: only then is the current user a ScriptedUser, as the cast
// takes for granted.
ScriptedUser& substituteUser() {
    UserManager::substitute(std::make_unique<ScriptedUser>());
    return static_cast<ScriptedUser&>(currentUser());
}

}  // namespace

Texts plainDays(int count) {
    return Texts(count, "Counting 2 -, Counting 3 -");
}

RigOptions withLevel(const TestLevel& level, RigOptions options) {
    std::string table = fmt::format("level\ten-US\tSteps\t{}\t{}\t{}\n", level.course, level.number,
                                    level.days.size());
    for (int number = 0; const std::string& day : level.days) {
        const Texts games = MavoUtil::split(day, ',');
        table += fmt::format("day\t{}\t{}\n", ++number, games.size());
        for (const std::string& game : games) {
            // "Counting 2 -, Counting 3 -" is split at the comma alone; untrimmed, the blank
            // before the second game would become a tab and shift its fields.
            std::string fields = MavoUtil::trim(game);
            std::ranges::replace(fields, ' ', '\t');
            table += "game\t" + fields + "\n";
        }
    }
    options.files["localized/curriculumdata_" + options.language + ".tsv"] = table;
    return options;
}

BoardRig::BoardRig(const TestLevel& level, RigOptions options)
    : MenuRig(withLevel(level, std::move(options))),
      id(levelID(level.course, level.number)),
      user(substituteUser()) {
    forgetProgress();
    const auto floor = create<Scene>();
    floor->setName(kFloorName);
    stage().push(floor);
    settle();
    user.setCurrentLevelID(id);
}

void BoardRig::clearDays(std::initializer_list<int> days) {
    for (const int day : days) user.setDayCleared(id, day);
}

GameSelectScene& BoardRig::openGameBoard(int day) {
    // Set before the scene is made, as createScene is not told the day.
    user.selectedDay = day;
    show(GameSelectScene::createScene());
    return *find<GameSelectScene>();
}

void BoardRig::comeBack() {
    stage().push(create<Scene>());
    settle();
    stage().pop();
    settle();
}

void BoardRig::tapDay(int day) {
    tap(find<DayBoard>()->badge(day));
    settle();
}

void BoardRig::toggleDrawer() {
    tap(find<FreeChoiceDrawer>()->worldBox().at(Anchor::MiddleTop) - Vec2{0, kGripDrop});
    wait(kDrawerSlideTime);
}

void BoardRig::tapBoth(const Node& first, const Node& second) {
    // Both places are taken before the first touch, so that a node moved by it does not shift the
    // lift.
    const Vec2 points[] = {first.worldBox().middle(), second.worldBox().middle()};
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        for (const int finger : {0, 1}) input().touch(phase, finger, points[finger]);
        step();
    }
}

void BoardRig::show(const Ref<Scene>& board) {
    stage().push(board);
    wait(kBoardIntroTime);
    // Drops what the entrance wrote, so that a test sees only what follows.
    journal().clear();
}
