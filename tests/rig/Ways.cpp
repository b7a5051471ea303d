/*
 * Leads a rig through the app's menus, mostly by taps and drags, from the title to a course,
 * level, day or game. Nodes are looked up just before they are touched, as scenes come and go in
 * between, and time is then let pass for entrances and slides. The steps build on each other:
 * enterLevel needs the rooms of the course that enterCourse opens, and chooseLevel needs the
 * chooser that openChooser opens. The helpers for rooms, level buttons and list rows throw Stuck
 * when their target is not there.
 */
#include "rig/Ways.h"

#include <algorithm>

#include "core/UserManager.h"
#include "engine/Stage.h"
#include "engine/ui/ScrollView.h"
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

// A level's button bears its text between spaces.
// A grid of many levels scrolls: a finger slides it until the key stands in its view.
Node& levelButton(Rig& rig, const std::string& game, const std::string& level) {
    constexpr int kMostDrags = 20;
    constexpr float kDragLength = 600;
    Node* grid = findNamed("levels");
    // findText wants the whole text, hence the spaces: level "3" is sought as " 3 ".
    Node* button = grid ? findText(" " + level + " ", grid) : nullptr;
    if (!button) throw Stuck(fmt::format("the level chooser of {} has no level {}", game, level));
    // The scroll view is looked for two parents up; if the grid is not inside one, `view` is null
    // and the button is returned without a drag.
    auto* view = dynamic_cast<ui::ScrollView*>(grid->parent() ? grid->parent()->parent() : nullptr);
    for (int drags = 0; view && drags < kMostDrags; ++drags) {
        const Rect box = view->worldBox();
        const Vec2 at = button->toWorld(button->middle());
        if (box.contains(at)) break;
        // The content follows the finger, so the drag goes away from the side where the button
        // lies: a button to the right of the view calls for 600 to the left. Both axes may be off
        // at once.
        const Vec2 way{at.x > box.maxX()   ? -kDragLength
                       : at.x < box.minX() ? kDragLength
                                           : 0,
                       at.y < box.minY()   ? kDragLength
                       : at.y > box.maxY() ? -kDragLength
                                           : 0};
        rig.drag(box.middle(), box.middle() + way);
        rig.wait(kSlideTime);
    }
    return *button;
}

// Judges by the middle alone, unlike liesInWindow, so a row cut by the window's edge still counts.
bool isInWindow(const Node& node) {
    const Vec2 middle = node.toWorld(node.middle());
    return middle.x >= 0 && middle.y >= 0 && middle.x <= winSize().width &&
           middle.y <= winSize().height;
}

// A row of a chooser's list, which a finger scrolls into view.
Node& listed(Rig& rig, const std::string& title) {
    constexpr int kMostDrags = 20;
    constexpr float kDragLength = 600;
    // The newest list, over any that is leaving.
    const std::vector<ui::ScrollView*> lists = findAll<ui::ScrollView>();
    ui::ScrollView* list = lists.empty() ? nullptr : lists.back();
    Node* row = list ? findText(title, list) : nullptr;
    for (int drags = 0; row && !isInWindow(*row) && list && drags < kMostDrags; ++drags) {
        const Vec2 from = list->toWorld(list->middle());
        // World y grows upwards, so a row under the window has a negative y, say -150, and is
        // brought up by dragging 600 upwards.
        const bool isBelow = row->toWorld(row->middle()).y < 0;
        rig.drag(from, from + Vec2{0, isBelow ? kDragLength : -kDragLength});
        rig.wait(kSlideTime);
    }
    if (row && isInWindow(*row)) return *row;
    throw Stuck(fmt::format("{} cannot be reached in the list of {}", title, rig.sceneName()));
}

}  // namespace

void enterCourse(Rig& rig, char course) {
    rig.waitForTitle();
    // Both guides are marked as finished before the course opens, so that neither is still due
    // when it does.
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
        // Its cells are named after their games, beside its ground.
        for (const auto& cell : tab->children()) {
            if (GameCatalog::shared().entries().contains(cell->name()))
                games.push_back(cell->name());
        }
    }
    return games;
}

void switchGameTesting(Rig& rig) {
    // Taps whichever of the two labels is showing, so this is a toggle, and the caller must know
    // the state beforehand.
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
    // In the book chooser the parameter is the row's title, and the level number plays no part.
    if (find<BookChoiceScene>()) return rig.tap(listed(rig, level.parameter));
    if (game != playnames::kComprehension) return rig.tap(levelButton(rig, game, level.levelID()));
    // Started by its bare name, the books' quiz asks in the play itself for the book and the set.
    rig.tap(levelButton(rig, game, "1"));
    rig.waitForGame();
    rig.wait(kEntranceTime);
    rig.tap(listed(rig, level.parameter));
    rig.wait(kEntranceTime);
    rig.tap(listed(rig, std::to_string(level.level)));
    rig.wait(kEntranceTime);
}

GameLevel lastChoice(const std::string& game) {
    // Levels listed by the game's player take precedence over the catalogue's. back() needs at
    // least one level, so a game with an empty list must not be asked for.
    const auto player = Player::all().find(game);
    if (player != Player::all().end() && player->second.levels)
        return player->second.levels().back();
    return GameCatalog::shared().levelsOf(game).back();
}

void chooseForTesting(Rig& rig, const std::string& game, const GameLevel& level) {
    openChooser(rig, game);
    chooseLevel(rig, game, level);
}

void hatch(Rig& rig, int level) {
    rig.waitFor<CourseScene>();
    Room& room = roomOf(level);
    // Closing the level first makes the tap meet a closed room even if the user had it open. No
    // entrance time is waited afterwards, so the caller can follow what the tap sets off.
    currentUser().setLevelOpen(room.levelID(), false);
    rig.tap(&room.creature());
}

}  // namespace ways
