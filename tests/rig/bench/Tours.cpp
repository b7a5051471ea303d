#include "rig/bench/Tours.h"

#include "core/CCAppController.h"
#include "core/CurriculumManager.h"
#include "core/GameCatalog.h"
#include "core/UserManager.h"
#include "menus/choosers/GradeSelector.h"
#include "menus/common/Navigation.h"
#include "menus/course/CoopScene2.h"
#include "menus/day/DailyScene.h"
#include "menus/gameselect/GameSelectScene.h"
#include "menus/video/WelcomeVideoScene.h"
#include "rig/Rig.h"
#include "rig/Ways.h"
#include "rig/bench/ParticleBench.h"

namespace {

constexpr Seconds kLookAroundTime = 6;
constexpr int kTestingLevel = 1;

// As a teacher goes in game-testing mode: into a course, to a level's board of every game and
// through the game's level chooser, whose screens stay beneath the play. The switch is on the
// developers' panel, which only debug mode shows; debug mode would add its own buttons to the game.
bool reachThroughTheBoardOfEveryGame(Rig& rig, const std::string& name, const PlayableLevel& level,
                                     const std::function<void()>& arrived) {
    // Started by its bare name, the books' quiz is the developers' chooser of book and set.
    if (name == playnames::kComprehension) return false;
    for (const char course : {kLiteracyCourse, kMathCourse}) {
        if (std::ranges::count(GameSelectScene::gamesForTesting(course), name) == 0) continue;
        currentUser().gameTestingMode = true;
        ways::enterCourse(rig, course);
        ways::enterLevel(rig, kTestingLevel);
        ways::openChooser(rig, name);
        arrived();
        ways::chooseLevel(rig, name, level);
        return true;
    }
    return false;
}

// Started where the rig stands, as a curriculum entry would start it.
void playHere(Rig& rig, const std::string& name, const PlayableLevel& level) {
    rig.launch(name, level.level, level.parameter);
    rig.play(Manner::ErrFirst);
}

// The host starts the timed assessment, a video lesson comes only with its day, and the books' quiz
// with its book.
Tour playOf(const std::string& name) {
    return [name](Rig& rig, const auto& arrived) {
        rig.waitForTitle();
        // Its last level, which has the most on screen.
        const PlayableLevel level = ways::lastChoice(name);
        if (reachThroughTheBoardOfEveryGame(rig, name, level, arrived)) {
            rig.play(Manner::ErrFirst);
        } else {
            arrived();
            playHere(rig, name, level);
        }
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

void tourHatching(Rig& rig, const std::function<void()>& arrived) {
    tourCourse(rig, [] {});
    arrived();
    ways::hatch(rig, 0);
    rig.wait(2 * kLookAroundTime);
}

void tourLevelPopup(Rig& rig, const std::function<void()>& arrived) {
    tourCourse(rig, [] {});
    arrived();
    rig.act([] {
        CourseScene* course = find<CourseScene>();
        const auto popup = LevelOpenPopup::create(course);
        popup->setup(course->rooms().at(1)->levelID());
        popup->show(course, /*animated=*/true);
    });
    rig.wait(kLookAroundTime);
}

// A screen that nothing in the starter pack leads to.
Tour visitOf(const std::string& name, const std::function<Ref<Scene>()>& createScene) {
    return [=](Rig& rig, const auto& arrived) {
        rig.waitForTitle();
        arrived();
        rig.act([&] { pushMenu(createScene(), name); });
        rig.wait(kLookAroundTime);
    };
}

Ref<Scene> createOlderCourse() {
    return CoopScene2::createScene(CourseScene::CoopType::Math);
}

void tourTutorial(Rig& rig, const std::function<void()>& arrived) {
    rig.waitForTitle();
    arrived();
    rig.start("Counting", 1);
}

// Makes the level with the most games and days the current one, once the title has opened it.
const LevelCurriculum& chooseFullestLevel(Rig& rig) {
    rig.waitForTitle();
    const auto& levels = CurriculumManager::getInstance().levels();
    const auto fullness = [](const auto& entry) {
        const LevelCurriculum& level = entry.second;
        const bool hasTab = level.levelNumber != kSpecialCourseLevel;
        return std::pair(hasTab ? listFreeChoices(level, {}).infos.size() : 0, level.numDays);
    };
    const LevelCurriculum& level = std::ranges::max_element(levels, {}, fullness)->second;
    currentUser().setCurrentLevelID(level.levelID);
    return level;
}

void tourDayBoard(Rig& rig, const std::function<void()>& arrived) {
    const LevelCurriculum& level = chooseFullestLevel(rig);
    arrived();
    rig.act([&] { pushDayBoard(level.levelID); });
    rig.wait(kLookAroundTime);
}

void tourOlderDayBoard(Rig& rig, const std::function<void()>& arrived) {
    const LevelCurriculum& level = chooseFullestLevel(rig);
    arrived();
    rig.act([&] { pushMenu(DailyScene::createScene(level.levelID), "DailyScene"); });
    rig.wait(kLookAroundTime);
}

// The tab, and over it the popup of its first game.
void tourFreeChoice(Rig& rig, const std::function<void()>& arrived) {
    tourDayBoard(rig, [] {});
    arrived();
    for (const char* picture : {"freechoice_popup_button_open", "freechoice_icon_normal.png"}) {
        rig.tap(findPicture(picture));
        rig.wait(kLookAroundTime / 2);
    }
}

void tourGameBoard(Rig& rig, const std::function<void()>& arrived) {
    chooseFullestLevel(rig);
    currentUser().selectedDay = 1;
    arrived();
    rig.act([&] { pushGameBoard(); });
    rig.wait(kLookAroundTime);
}

// Each menu keeps its pictures beneath the next, so a play at the end of the way holds the most.
void tourWholeWay(Rig& rig, const std::function<void()>& arrived) {
    tourCourse(rig, arrived);
    tourFreeChoice(rig, arrived);
    tourGameBoard(rig, arrived);
    playHere(rig, "BookWithQuiz", ways::lastChoice("BookWithQuiz"));
}

// In game-testing mode, a button for every game of the course.
void tourTestingBoard(Rig& rig, const std::function<void()>& arrived) {
    currentUser().gameTestingMode = true;
    ways::enterCourse(rig, kLiteracyCourse);
    arrived();
    ways::enterLevel(rig, kTestingLevel);
    rig.wait(kLookAroundTime);
}

Tour chooserOf(const std::string& name) {
    return [name](Rig& rig, const auto& arrived) {
        rig.waitForTitle();
        arrived();
        rig.act([&] { launcher().startGameWithLevelChoice(name); });
        rig.wait(kLookAroundTime);
    };
}

}  // namespace

std::map<std::string, Tour> allTours() {
    std::map<std::string, Tour> tours{
        {"Title", tourTitle},
        {"Course", tourCourse},
        {"Hatching", tourHatching},
        {"LevelPopup", tourLevelPopup},
        {"OlderCourse", visitOf("CoopScene2", createOlderCourse)},
        {"OpeningMovie", visitOf("WelcomeVideoScene", WelcomeVideoScene::createScene)},
        {"Tutorial", tourTutorial},
        {"WholeWay", tourWholeWay},
        {"GameChooser", visitOf("GradeSelector", GradeSelector::createScene)},
        {"DayBoard", tourDayBoard},
        {"OlderDayBoard", tourOlderDayBoard},
        {"FreeChoice", tourFreeChoice},
        {"GameBoard", tourGameBoard},
        {"TestingBoard", tourTestingBoard},
        {"LevelChooser", chooserOf("EggQuizMath")},
        {"BookChooser", chooserOf("Book")},
        {"Particles", visitOf("ParticleBench", createParticleBench)}};
    for (const auto& [name, player] : Player::all()) tours[name] = playOf(name);
    return tours;
}
