// The game-select board's tools for developers: in game-testing mode a button for every game of the
// course, and in debug mode a panel that clears the day's games.
#include <algorithm>

#include "core/CCAppController.h"
#include "core/UserManager.h"
#include "locale/SoundEffect.h"
#include "menus/common/MenuParts.h"
#include "menus/common/Scenery.h"
#include "menus/gameselect/GameSelectScene.h"
#include "toolkit/Reach.h"
#include "toolkit/ToolKey.h"

namespace {

constexpr const char* kLiteracyGames[] = {
    "EggQuizLiteracy",   "Book",
    "BookWithQuiz",      "AlphabetPuzzle",
    "WordMachine",       "LetterTrace",
    "LetterTracingCard", "WordTracing",
    "Comprehension",     "DoraVira",
    "Spelling",          "LetterMatching",
    "AnimalPuzzle",      "SentenceMaker",
    "BirdPhonics",       "ShapeMatching",
    "SoundTrain",        "WordNote",
    "WhatIsThis",        "ReadingBird",
    "LineMatching",      "SentenceBridge",
    "WordMatrix",        "WordKicker",
    "Labeling",          "LRComprehension",
};

constexpr const char* kMathGames[] = {
    "EggQuizMath",    "NumberTracing", "NumberTracingExt",    "NumberPuzzle",  "VaduVazEzado",
    "NumberMatching", "Counting",      "MovingInsects",       "FishTank",      "DoubleDigit",
    "EquationMaker",  "Tapping",       "TutorialTrace",       "HundredPuzzle", "NumberTrain",
    "PatternTrain",   "AnimalPuzzle",  "ThirtyPuzzle",        "FeedingTime",   "RovurAver",
    "MissingNumber",  "QuickFacts",    "MultiplicationBoard", "WordWindow",    "PlaceValue",
    "VuzuZarira",
};

// The developer's many buttons alternate between two rows.
constexpr float kTestingRowHeights[] = {180, 430};
// Between two buttons of a row, in the game node's units.
constexpr float kTestingGap = 24;

constexpr Rect kPanel{0, 1400, 2560, 400};
constexpr Vec2 kClearOnePosition{1920, 300};
constexpr Vec2 kClearAllPosition{1920, 100};
constexpr float kEdgeMargin = 30;  // below the coin tab, and between the two

}  // namespace

std::span<const char* const> GameSelectScene::gamesForTesting(char course) {
    if (course == kLiteracyCourse) return kLiteracyGames;
    if (course == kMathCourse) return kMathGames;
    return {};
}

void GameSelectScene::addAllDebugGameButtons(char course) {
    clearGameButton();
    if (course != kLiteracyCourse && course != kMathCourse) return;
    for (const char* gameName : gamesForTesting(course)) addDebugGameButton(gameName);
    layoutGameButton();
}

// The two rows take turns, from one side of the window to the other within its margins, so that
// each button has two steps of its row to itself, less a gap to its neighbour. Spread over the
// game node's width, as they once were, the first and the last were cut by the window's sides.
void GameSelectScene::layOutTestingButtons() {
    if (gameButtons_.empty()) return;
    const Rect area = reachableArea(*gameNode_);
    const auto count = float(gameButtons_.size());
    const float room = (2 * area.size.width - kTestingGap * (count - 1)) / (count + 1);
    const float step = count > 1 ? (area.size.width - room) / (count - 1) : 0;
    const float firstX = count > 1 ? area.minX() + room / 2 : area.middle().x;
    for (size_t index = 0; GameButton * button : gameButtons_) {
        const Node* frame = button->child(GameButton::kFrameName);
        const float drawnWidth = std::max(button->width(), frame ? frame->width() : 0);
        button->setScale(std::min(1.0f, room / drawnWidth));
        button->setPosition({firstX + step * index, kTestingRowHeights[index % 2]});
        ++index;
    }
}

void GameSelectScene::addDebugGameButton(const std::string& gameName) {
    GameButton* button = gameNode_->add(create<GameButton>(gameName, gameIconOf(gameName)));
    gameButtons_.push_back(button);
    button->setOnTap([this] { return takesTaps(); },
                     [gameName] {
                         launcher().startGameWithLevelChoice(gameName);
                         SoundEffect(kButtonSound).play();
                     });
}

void GameSelectScene::addDebugPanel(const LevelCurriculum& level, int day) {
    debugPanel_ = add(create<Node>(), {.at = kPanel.origin, .size = kPanel.size});
    const auto clearOne = [this, &level, day] {
        const int progress = currentUser().getSpecialCourseCurrentProgress(level.levelID, day);
        clearGamesByHand(level, day, progress + 1);
    };
    const auto clearAll = [this, &level, day] {
        clearGamesByHand(level, day, level.findDay(day)->numGames);
    };
    ui::Button* one =
        addToolKey(*debugPanel_, "Clear One Game", {.at = kClearOnePosition}, clearOne);
    ui::Button* all =
        addToolKey(*debugPanel_, "Clear All Game", {.at = kClearAllPosition}, clearAll);
    // At their own places they lay over the day's sign and, in a narrow window, the coin tab: they
    // stand at the window's right margin, below the tab.
    const float right = reachableArea(*debugPanel_).maxX();
    const float below = coinTab_->shownBox().minY() - debugPanel_->position().y - kEdgeMargin;
    one->setPosition({right - one->width() / 2, below - one->height() / 2});
    all->setPosition(
        {right - all->width() / 2, below - one->height() - kEdgeMargin - all->height() / 2});
}

void GameSelectScene::clearGamesByHand(const LevelCurriculum& level, int day, int specialProgress) {
    if (isClosing()) return;  // or the day could be paid for, and the board popped, twice
    UserManager& user = currentUser();
    const DayCurriculum& record = *level.findDay(day);
    if (record.isEggQuiz && !record.isMiniTest &&
        user.getPretestProgressType(level.levelID) != PretestProgressType::Unlocked) {
        user.setPretestProgressType(level.levelID, PretestProgressType::Passed);
    }
    if (level.levelNumber == kSpecialCourseLevel) {
        user.setSpecialCourseCurrentProgress(level.levelID, day, specialProgress);
    }
    addDayGameButtons(level, day);
    checkDayClear();
}
