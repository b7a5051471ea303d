#include "rig/Ways.h"

#include <algorithm>

#include "core/UserManager.h"
#include "engine/Stage.h"
#include "menus/choosers/BookChoiceScene.h"
#include "menus/choosers/GradeSelector.h"
#include "menus/course/CourseScene.h"
#include "menus/course/Room.h"
#include "menus/day/DailyScene2.h"
#include "menus/day/FreeChoiceTab.h"
#include "menus/gameselect/GameSelectScene.h"
#include "rig/Rig.h"
#include "toolkit/PopupBase.h"

namespace ways {

namespace {

// Long enough for a menu's entrance: fades, lamps, creatures that fly in.
constexpr Seconds kEntranceTime = 5;
constexpr Seconds kSlideTime = 1;

void enter(Rig& rig, const Node* door) {
    rig.tap(door);
    rig.settle();
    rig.wait(kEntranceTime);
}

Room& roomOf(int level) {
    Room* room = findIf<Room>([&](const Room& room) { return room.level() == level; });
    if (!room) throw Stuck(fmt::format("the course has no room for level {}", level));
    return *room;
}

Node& chooserButton(const std::string& game, const GameLevel& level) {
    if (find<BookChoiceScene>()) {
        if (Node* book = findText(level.parameter)) return *book;
        throw Stuck("the book chooser has no book " + level.parameter);
    }
    // A level's button bears its text between spaces.
    Node* grid = findNamed("levels");
    if (Node* button = grid ? findText(" " + level.levelID() + " ", grid) : nullptr) return *button;
    throw Stuck(fmt::format("the level chooser of {} has no level {}", game, level.levelID()));
}

}  // namespace

void enterCourse(Rig& rig, char course) {
    rig.waitForTitle();
    currentUser().setGuideCoopStatus(GuideStatus::Finished);
    currentUser().setGuideDayStatus(GuideStatus::Finished);
    rig.wait(kEntranceTime);
    enter(rig, findPicture(course == kLiteracyCourse ? "main_coop_literacy" : "main_coop_math"));
    rig.waitFor<CourseScene>();
}

void enterLevel(Rig& rig, int level) {
    enter(rig, &roomOf(level).creature());
}

void enterDay(Rig& rig, int day) {
    enter(rig, rig.waitFor<DayBoard>().badge(day));
}

void chooseGame(Rig& rig, int index) {
    const auto& buttons = rig.waitFor<GameSelectScene>().gameButtons();
    if (index >= std::ssize(buttons)) throw Stuck(fmt::format("the day has no game {}", index));
    rig.tap(buttons[index]);
}

void chooseFreely(Rig& rig, const std::string& game, int level) {
    auto& tab = rig.waitFor<FreeChoiceTab>();
    if (!tab.isOpen()) {
        rig.tap(findPicture("freechoice_popup_button_open"));
        rig.wait(kSlideTime);
    }
    rig.tap(findNamed(game, &tab));
    rig.waitFor<PopupBase>();
    rig.wait(kSlideTime);
    rig.tap(findText(std::to_string(level), find<PopupBase>()));
}

std::vector<std::string> freeChoices() {
    std::vector<std::string> games;
    if (Node* tab = find<FreeChoiceTab>()) {
        for (const auto& cell : tab->children()) {
            if (!cell->name().empty()) games.push_back(cell->name());
        }
    }
    return games;
}

void switchGameTesting(Rig& rig) {
    Node* button = findText("gameTesting: off");
    if (!button) button = findText("gameTesting: on");
    rig.tap(button);
}

std::vector<std::string> gamesForTesting() {
    std::vector<std::string> games;
    if (const auto* board = find<GameSelectScene>()) {
        for (const GameButton* button : board->gameButtons()) games.push_back(button->name());
    }
    return games;
}

void openChooser(Rig& rig, const std::string& game) {
    rig.waitFor<GameSelectScene>();
    enter(rig, findNamed(game));
}

void chooseLevel(Rig& rig, const std::string& game, const GameLevel& level) {
    rig.tap(chooserButton(game, level));
}

void chooseForTesting(Rig& rig, const std::string& game, const GameLevel& level) {
    openChooser(rig, game);
    chooseLevel(rig, game, level);
}

}  // namespace ways
