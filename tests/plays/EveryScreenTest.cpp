// Every screen on the way to the games, at the three window shapes, is walked into as a child or a
// teacher goes, and looked at whenever it has come to rest and with each of its popups up: the
// title, the courses, the boards of days and of games, the free choice, the choosers, game-testing
// mode, manager mode and debug mode, the videos and the timed test's saved progress. The rules are
// those of the whole play, held by the same onlooker.
#include <gmock/gmock.h>

#include <limits>
#include <map>
#include <set>

#include "core/CurriculumManager.h"
#include "core/UserManager.h"
#include "engine/Input.h"
#include "engine/Stage.h"
#include "engine/ui/ScrollView.h"
#include "games/digitalquiz/DigitalQuizPlayer.h"
#include "host/Host.h"
#include "menus/choosers/BookChoiceScene.h"
#include "menus/common/Navigation.h"
#include "menus/course/CourseScene.h"
#include "menus/day/DayBoard.h"
#include "menus/day/FreeChoiceTab.h"
#include "menus/gameselect/GameSelectScene.h"
#include "menus/video/TutorialVideoScene.h"
#include "menus/video/WelcomeVideoScene.h"
#include "plays/Onlooker.h"
#include "plays/WholePlayFailures.h"
#include "rig/Ways.h"
#include "toolkit/ToolKey.h"

namespace {

constexpr Seconds kStillTime = 0.5f;    // longer than the pauses between the steps of an entrance
constexpr Seconds kLongestRest = 5;     // after which what still moves is taken where it is
constexpr Seconds kTitleIntroTime = 6;  // the title's leaves and coops come in
constexpr Seconds kPopupTime = 1;       // a popup slides in and stands
constexpr Seconds kDragTime = 1;        // a list glides on after a finger has left it
constexpr float kDragLength = 600;      // of a finger through a list, in design units
constexpr int kMostDrags = 20;
constexpr Seconds kHatchingTime = 12;

constexpr std::string_view kUpClose =
    "until a creature has been touched, the guide shows the course's first room up close, and the "
    "far rooms lie beyond the edges until the whole coop comes at the next visit";
constexpr std::string_view kClosedDrawer =
    "the free choice's games wait in its drawer below the lower edge, and slide in when its tab is "
    "tapped";

// What lies outside the window on purpose on these screens, beside the games of a closed drawer,
// which the test finds in the curriculum.
constexpr Exception kExceptions[] = {
    {"CourseUpClose", "Bird", kOutside, kUpClose},
    {"CourseUpClose", "Label", kOutside, kUpClose},
};

// A screen that the test walks into, and the look at each of its rests.
class Visit {
public:
    Visit(Rig& rig, Onlooker& onlooker, Ledger& ledger, std::string screen, std::string part)
        : rig_(rig),
          onlooker_(onlooker),
          ledger_(ledger),
          screen_(std::move(screen)),
          part_(std::move(part)) {}

    // Once what the screen shows has stood still a moment and it takes touches; failing that, as
    // it is after a while, for some menus have creatures that never stand still.
    void look(const std::string& moment) {
        waitForRest(rig_, kStillTime, kLongestRest);
        judge(moment, /*isPopupUp=*/false);
    }

    // With the popup that stands on the screen now, once it has come in.
    void lookWithThePopup(const std::string& moment) {
        rig_.waitUntil([] { return closingPopup() != nullptr; }, "the popup");
        rig_.wait(kPopupTime);
        judge(moment, /*isPopupUp=*/true);
    }

    int looks() const { return looks_; }

private:
    void judge(const std::string& moment, bool isPopupUp) {
        ++looks_;
        bool failed = false;
        for (const Finding& finding : onlooker_.lookAt(screen_, {}, isPopupUp, Standing::Waiting)) {
            failed |= ledger_.judge(part_, moment, finding);
        }
        if (failed || Onlooker::kKeepsEveryRest) onlooker_.keepTheScreen(screen_, part_, moment);
    }

    Rig& rig_;
    Onlooker& onlooker_;
    Ledger& ledger_;
    std::string screen_;
    std::string part_;
    int looks_ = 0;
};

using Tour = std::function<void(Rig&, Visit&)>;

struct Screen {
    std::string name;
    std::string part;  // of the screen, or of the course, that it shows
    Tour tour;
    bool debug = false;  // with the developers' tools
    // Whether it shows the day board of `levelWithFreeChoice`, with the drawer closed.
    bool showsTheClosedDrawer = false;
    // The layers that darken what lies beneath them while they show, as the closing popup's
    // dimming does, by class and name.
    std::vector<std::string> dimmings = {};
    bool review = false;        // with the reviewers' tools on the title
    bool signLanguage = false;  // with the sign-language clips, and the title's notice of them
};

void skipGuides() {
    currentUser().setGuideCoopStatus(GuideStatus::Finished);
    currentUser().setGuideDayStatus(GuideStatus::Finished);
}

// Back to the title, which is built anew so that it shows what has changed.
void backToTheTitle(Rig& rig) {
    rig.backOut();
    rig.wait(kTitleIntroTime);
}

// The first start shows the guide's hand at the literacy coop.
void firstStart(Rig& rig, Visit& visit) {
    rig.wait(kTitleIntroTime);
    visit.look("with its guide");
}

// Until a creature has been touched, the guide shows the course's first room up close.
void courseUpClose(Rig& rig, Visit& visit) {
    rig.wait(kTitleIntroTime);
    rig.tap(findPicture("main_coop_literacy"));
    rig.settle();
    visit.look("with its guide");
}

void title(Rig& rig, Visit& visit) {
    skipGuides();
    ways::enterCourse(rig, kLiteracyCourse);
    backToTheTitle(rig);
    visit.look("later");
}

// The notices of a program started for review, or with sign language, and the reviewers' keys.
void titleWithNotices(Rig& rig, Visit& visit) {
    rig.wait(kTitleIntroTime);
    visit.look("with its notices");
}

// A course's coop stands whole in the window, every room of it: it does not scroll.
Tour course(char letter) {
    return [letter](Rig& rig, Visit& visit) {
        ways::enterCourse(rig, letter);
        visit.look("the whole coop");
    };
}

// Looked at once the creature has come out and its burst has faded.
void hatching(Rig& rig, Visit& visit) {
    ways::enterCourse(rig, kLiteracyCourse);
    ways::hatch(rig, 1);
    rig.wait(kHatchingTime);
    visit.look("hatched");
}

// The level-open popup, which offers the fish bowl's quiz for coins, and shows its key switched
// off to a child who has too few. The placement quiz's, which it offers for a closed level, no
// user of this build is asked to take.
Tour fishBowl(int coins) {
    return [coins](Rig& rig, Visit& visit) {
        rig.host().updateStars(coins);
        ways::enterCourse(rig, kMathCourse);
        ways::enterLevel(rig, kFishBowlLevel);
        visit.lookWithThePopup("offered");
    };
}

// The first level of each course whose day board offers free choice.
int levelWithFreeChoice(char letter) {
    for (const auto& [id, level] : CurriculumManager::getInstance().levels()) {
        if (level.categoryChar != letter || level.levelNumber == kSpecialCourseLevel) continue;
        const FreeChoiceInfos choices = listFreeChoices(level, {}).infos;
        if (std::ranges::any_of(choices,
                                [](const auto& choice) { return choice.second.isAvailable(); })) {
            return level.levelNumber;
        }
    }
    throw Stuck(fmt::format("no level of course {} offers free choice", letter));
}

void dayBoard(Rig& rig, Visit& visit) {
    ways::enterCourse(rig, kLiteracyCourse);
    ways::enterLevel(rig, levelWithFreeChoice(kLiteracyCourse));
    visit.look("the days");
    rig.tap(findPicture("freechoice_popup_button_open"));
    visit.look("with the free choice open");
    const std::vector<std::string> games = ways::freeChoices();
    if (games.empty()) throw Stuck("the free choice offers no game");
    rig.tap(findNamed(games.front(), find<FreeChoiceTab>()));
    visit.lookWithThePopup("with a game of the free choice");
}

void dayGames(Rig& rig, Visit& visit) {
    ways::enterCourse(rig, kLiteracyCourse);
    ways::enterLevel(rig, 1);
    ways::enterDay(rig, 1);
    visit.look("the games of day 1");
}

// Game-testing mode's board of every game of the course.
Tour testingBoard(char letter) {
    return [letter](Rig& rig, Visit& visit) {
        currentUser().gameTestingMode = true;
        ways::enterCourse(rig, letter);
        ways::enterLevel(rig, 1);
        visit.look("every game");
    };
}

// A chooser's list from its first row to its last, a finger's drag at a time: up through a list
// taller than its view, to the left along one wider. One that all fits does not move.
void lookThroughTheList(Rig& rig, Visit& visit) {
    auto* found = find<ui::ScrollView>();
    if (!found) return;
    ui::ScrollView& list = *found;
    const Vec2 drag =
        list.inner().height() > list.height() ? Vec2{0, kDragLength} : Vec2{-kDragLength, 0};
    for (int drags = 1; drags <= kMostDrags; ++drags) {
        const Vec2 before = list.inner().worldBox().origin;
        const Vec2 from = list.toWorld(list.middle());
        rig.drag(from, from + drag);
        rig.wait(kDragTime);
        if (list.inner().worldBox().origin == before) return;
        visit.look(fmt::format("after drag {}", drags));
    }
}

// What a reader of the keys takes for the kind of a level: its text without its numbers, so that
// "fishtest_2_1" and "fishtest_3_2" are alike.
std::string kindOf(const std::string& level) {
    std::string kind;
    std::ranges::copy_if(level, std::back_inserter(kind), [](char letter) {
        return !std::isdigit(static_cast<unsigned char>(letter));
    });
    return kind;
}

// The set of a level that has two numbers, as "fishtest_2" of "fishtest_2_1": none for one with
// fewer.
std::optional<std::string> setOf(const std::string& level) {
    if (std::ranges::count(level, '_') < 2) return std::nullopt;
    return level.substr(0, level.rfind('_'));
}

// The chooser's keys stand in rows at one pitch, each row in the middle of one axis: rows of like
// levels differ by at most one key, and the levels of one set share a row. Where the levels of old
// lay left-aligned in rows of ten, seventeen fell into rows of five, five, four and three, and the
// two fish tests of a set onto two rows.
void expectEvenRows(const std::string& where) {
    constexpr float kTolerance = 1;  // in the design's units, less than a pixel
    struct Row {
        int keys = 0;
        float left = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
        std::set<std::string> kinds;
    };
    std::map<float, Row, std::greater<>> rows;  // by their tops, from the top down
    std::map<std::string, float> rowOfSet;
    for (const ToolKey* key : findAll<ToolKey>(findNamed("levels"))) {
        const Rect box = key->worldBox();
        const float top = std::round(box.maxY());
        Row& row = rows[top];
        ++row.keys;
        row.left = std::min(row.left, box.minX());
        row.right = std::max(row.right, box.maxX());
        const std::string level = key->title().substr(1, key->title().size() - 2);
        row.kinds.insert(kindOf(level));
        if (const auto set = setOf(level)) {
            const float setTop = rowOfSet.emplace(*set, top).first->second;
            EXPECT_EQ(setTop, top) << where << ": " << level << " stands apart from its set";
        }
    }
    ASSERT_FALSE(rows.empty()) << where << ": no level";
    const auto& [firstTop, first] = *rows.begin();
    const float axis = (first.left + first.right) / 2;
    std::optional<float> pitch;
    const Row* above = nullptr;
    float aboveTop = firstTop;
    // The shortest and the longest of the rows of like levels down to this one.
    int shortest = 0, longest = 0;
    for (const auto& [top, row] : rows) {
        EXPECT_NEAR((row.left + row.right) / 2, axis, kTolerance)
            << where << ": the row at " << top << " is off the middle";
        if (above) {
            if (!pitch) pitch = aboveTop - top;
            EXPECT_NEAR(aboveTop - top, *pitch, kTolerance)
                << where << ": the row at " << top << " is off the pitch";
        }
        if (!above || above->kinds != row.kinds) shortest = longest = row.keys;
        shortest = std::min(shortest, row.keys);
        longest = std::max(longest, row.keys);
        EXPECT_LE(longest - shortest, 1)
            << where << ": the row at " << top << " has " << row.keys
            << " keys among rows of like levels with " << shortest << " to " << longest;
        above = &row;
        aboveTop = top;
    }
}

// Through game-testing mode's board of the course: its rows are held, and looked at from the first
// to the last.
Tour levelChooser(char course, const std::string& game) {
    return [course, game](Rig& rig, Visit& visit) {
        currentUser().gameTestingMode = true;
        ways::enterCourse(rig, course);
        ways::enterLevel(rig, 1);
        ways::openChooser(rig, game);
        visit.look("the first levels");
        expectEvenRows(game);
        lookThroughTheList(rig, visit);
    };
}

void bookChooser(Rig& rig, Visit& visit) {
    currentUser().gameTestingMode = true;
    ways::enterCourse(rig, kLiteracyCourse);
    ways::enterLevel(rig, 1);
    ways::openChooser(rig, "Book");
    visit.look("the first books");
    lookThroughTheList(rig, visit);
}

// The leaves' sequence and a coop ask for the password; the right one opens the course in debug
// mode, with the developers' panel.
void managerMode(Rig& rig, Visit& visit) {
    skipGuides();
    rig.wait(kTitleIntroTime);
    // The leaves hang into the window from beyond its top corners: a finger taps what shows.
    const Rect window({}, winSize());
    for (const char tap : rig.host().managerSettings().tapSequence) {
        Node* leaves = findPicture(tap == 'l' ? "leaves_left" : "leaves_right");
        if (!leaves) throw Stuck("the title has no leaves");
        rig.tap(visiblePartOf(*leaves).overlap(window).middle());
    }
    rig.tap(findPicture("main_coop_literacy"));
    visit.lookWithThePopup("the password asked for");
    rig.type(rig.host().managerSettings().password);
    rig.tap(findText("OK"));
    rig.settle();
    rig.waitFor<CourseScene>();
    visit.look("the developers' panel");
    rig.tap(findText("reset"));
    visit.lookWithThePopup("the password to reset asked for");
}

// Debug mode's own buttons on the boards of days and of games.
void debugTools(Rig& rig, Visit& visit) {
    ways::enterCourse(rig, kLiteracyCourse);
    ways::enterLevel(rig, levelWithFreeChoice(kLiteracyCourse));
    visit.look("on the day board");
    ways::enterDay(rig, 1);
    visit.look("on the board of day 1");
}

struct Place {
    int level;
    int day;
    int index;
};

// The first game of the literacy course's days that begins with a tutorial: at its first level.
Place firstTutorial() {
    for (const auto& [id, level] : CurriculumManager::getInstance().levels()) {
        if (level.categoryChar != kLiteracyCourse) continue;
        for (int day = 1; const DayCurriculum* record = level.findDay(day); ++day) {
            for (int index = 0; const GameDescription& game : record->games) {
                if (game.gameLevel == 1 && TutorialVideoScene::tutorialExists(game.gameName))
                    return {level.levelNumber, day, index};
                ++index;
            }
        }
    }
    throw Stuck("no game of the literacy course has a tutorial");
}

void tutorial(Rig& rig, Visit& visit) {
    const Place place = firstTutorial();
    ways::enterCourse(rig, kLiteracyCourse);
    ways::enterLevel(rig, place.level);
    ways::enterDay(rig, place.day);
    ways::chooseGame(rig, place.index);
    rig.waitUntil([] { return findClass("TutorialVideoScene"); }, "the tutorial");
    visit.look("playing");
    EXPECT_TRUE(findClass("TutorialVideoScene")) << "the tutorial had ended before its look";
}

// Nothing in the starter pack leads to it: it is pushed as the app would push it.
void openingVideo(Rig& rig, Visit& visit) {
    rig.act([] { pushMenu(WelcomeVideoScene::createScene(), "WelcomeVideoScene"); });
    rig.settle();
    visit.look("playing");
}

// A test begun and left is offered again from where it stopped.
void savedProgress(Rig& rig, Visit& visit) {
    const PlayableLevel level = playableLevels().at("DigitalQuiz").front();
    rig.start("DigitalQuiz", level.level, level.parameter);
    if (auto* quiz = digitalquiz_player::waitForAnswers(rig)) {
        const std::string& right = quiz->problem.value.answer;
        digitalquiz_player::answer(rig, *quiz, *digitalquiz_player::answerButton(right));
    }
    rig.leavePlay();
    rig.start("DigitalQuiz", level.level, level.parameter);
    rig.waitUntil(
        [] { return findNamed(zavedorovu::digitalquiz::EraseDataConfirmPopup::kResumeTitle); },
        "the saved progress");
    visit.look("offered again");
}

const std::vector<Screen> kScreens{
    {"Title", "first start", firstStart},
    {"Title", "later", title},
    {.name = "Title", .part = "review mode", .tour = titleWithNotices, .review = true},
    {.name = "Title", .part = "sign language", .tour = titleWithNotices, .signLanguage = true},
    {.name = "Title",
     .part = "review and sign language",
     .tour = titleWithNotices,
     .review = true,
     .signLanguage = true},
    {"CourseUpClose", "English", courseUpClose},
    {"Course", "English", course(kLiteracyCourse)},
    {"Course", "Math", course(kMathCourse)},
    {"Hatching", "English 1", hatching},
    {"FishBowl", "Math", fishBowl(LevelOpenPopup::kFishQuizPrice + 2)},
    {"FishBowl", "Math, too few coins", fishBowl(LevelOpenPopup::kFishQuizPrice - 1)},
    {"DayBoard", "English", dayBoard, false, true, {"Sprite ground"}},
    {"DayGames", "English 1", dayGames},
    {"TestingBoard", "English", testingBoard(kLiteracyCourse)},
    {"TestingBoard", "Math", testingBoard(kMathCourse)},
    {"LevelChooser", "Counting", levelChooser(kMathCourse, "Counting")},
    {"LevelChooser", "EggQuizMath", levelChooser(kMathCourse, "EggQuizMath")},
    {"LevelChooser", "AnimalPuzzle", levelChooser(kMathCourse, "AnimalPuzzle")},
    {"LevelChooser", "QuickFacts", levelChooser(kMathCourse, "QuickFacts")},
    {"LevelChooser", "MultiplicationBoard", levelChooser(kMathCourse, "MultiplicationBoard")},
    {"LevelChooser", "WordWindow", levelChooser(kMathCourse, "WordWindow")},
    {"LevelChooser", "PlaceValue", levelChooser(kMathCourse, "PlaceValue")},
    {"LevelChooser", "VuzuZarira", levelChooser(kMathCourse, "VuzuZarira")},
    {"LevelChooser", "EggQuizLiteracy", levelChooser(kLiteracyCourse, "EggQuizLiteracy")},
    {"LevelChooser", "SentenceBridge", levelChooser(kLiteracyCourse, "SentenceBridge")},
    {"LevelChooser", "WordMatrix", levelChooser(kLiteracyCourse, "WordMatrix")},
    {"LevelChooser", "WordKicker", levelChooser(kLiteracyCourse, "WordKicker")},
    {"LevelChooser", "Labeling", levelChooser(kLiteracyCourse, "Labeling")},
    {"LevelChooser", "LetterTracingCard", levelChooser(kLiteracyCourse, "LetterTracingCard")},
    {"LevelChooser", "ReadingBird", levelChooser(kLiteracyCourse, "ReadingBird")},
    {"BookChooser", "Book", bookChooser},
    {"ManagerMode", "English", managerMode},
    {"DebugMode", "English", debugTools, /*debug=*/true, /*showsTheClosedDrawer=*/true},
    {"Tutorial", "English 1", tutorial},
    {"OpeningVideo", "", openingVideo},
    {"SavedProgress", "DigitalQuiz", savedProgress},
};

// For the test's list of cases.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name << " (" << screen.part << ")";
}

std::string caseName(const Screen& screen) {
    std::string name = screen.name;
    for (const char letter : screen.part) {
        if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
    }
    return name;
}

class EveryScreen : public testing::TestWithParam<std::tuple<Screen, WindowShape>> {
protected:
    // The counting game is played first in a rig of its own, as in the whole play, so that the
    // screens' rig starts as the app does the first time, and its smallest label is held to the
    // least height of a text; without debug mode, which adds its own small labels to it.
    void SetUp() override {
        const RigOptions options{.width = shape().width,
                                 .height = shape().height,
                                 .signLanguage = screen().signLanguage,
                                 .review = screen().review,
                                 .debug = screen().debug};
        ASSERT_TRUE(Onlooker::countingLabelsReachTheLeastHeight(shape()));
        rig.emplace(options);
        rig->waitForTitle();
        onlooker.emplace(*rig, shape());
        lookAlsoFor({}, {}, screen().dimmings);
        exceptions.assign(std::begin(kExceptions), std::end(kExceptions));
        if (screen().showsTheClosedDrawer) exceptClosedDrawer();
    }

    // Each game of the drawer, a node named after it.
    void exceptClosedDrawer() {
        const int number = levelWithFreeChoice(kLiteracyCourse);
        for (const auto& [id, level] : CurriculumManager::getInstance().levels()) {
            if (level.categoryChar != kLiteracyCourse || level.levelNumber != number) continue;
            for (const auto& [game, choice] : listFreeChoices(level, {}).infos)
                drawerGames.push_back("Node " + game);
        }
        for (const std::string& node : drawerGames)
            exceptions.push_back({screen().name, node, kWhollyOutside, kClosedDrawer});
    }

    void TearDown() override {
        lookAlsoFor({}, {});
        onlooker.reset();
        rig.reset();
        EXPECT_EQ(Object::liveCount(), 0) << "nodes were leaked";
    }

    const Screen& screen() const { return std::get<0>(GetParam()); }
    const WindowShape& shape() const { return std::get<1>(GetParam()); }

    std::optional<Rig> rig;
    std::optional<Onlooker> onlooker;
    std::vector<Exception> exceptions;
    std::vector<std::string> drawerGames;  // the nodes that the exceptions name
};

TEST_P(EveryScreen, AtEveryRest) {
    // The parts of a screen are cases of their own: each holds the lines of its part.
    std::vector<KnownFailure> knownFailures;
    std::ranges::copy_if(kScreenKnownFailures, std::back_inserter(knownFailures),
                         [&](const KnownFailure& known) { return known.level == screen().part; });
    Ledger ledger(screen().name, shape(), exceptions, knownFailures, Onlooker::kLooksFor);
    Visit visit(*rig, *onlooker, ledger, screen().name, screen().part);
    EXPECT_NO_THROW(screen().tour(*rig, visit)) << screen().name << " " << screen().part;
    EXPECT_GT(visit.looks(), 0) << screen().name << " was never looked at";
    ledger.expectEachUsed();
    for (const std::string& name : dimmingsNeverShown()) {
        ADD_FAILURE() << screen().name << " at " << shapeName(shape()) << ": " << name
                      << " was never found dimming the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, EveryScreen,
                         testing::Combine(testing::ValuesIn(kScreens), testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             return caseName(std::get<0>(info.param)) + "_" +
                                    shapeName(std::get<1>(info.param));
                         });

}  // namespace
