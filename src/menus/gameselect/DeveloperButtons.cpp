// The game-select board's tools for developers: in game-testing mode a button for every game of the
// course, and in debug mode a panel that clears the day's games.
#include <algorithm>

#include "core/CCAppController.h"
#include "core/UserManager.h"
#include "locale/SoundEffect.h"
#include "menus/common/MenuParts.h"
#include "menus/common/Scenery.h"
#include "menus/gameselect/GameSelectScene.h"
#include "toolkit/TextButton.h"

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

// Of its room in a row, the part that a developer button fills.
constexpr float kTestingFill = 0.94f;

constexpr Rect kPanel{0, 1400, 2560, 400};
constexpr Vec2 kClearOnePosition{1920, 300};
constexpr Vec2 kClearAllPosition{1920, 100};
constexpr float kPanelTitleSize = 50;
constexpr float kEdgeMargin = 30;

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
    // The two rows take turns, so that each button has two steps of its row to itself.
    const float room = 2 * gameNode_->width() / (gameButtons_.size() + 1) * kTestingFill;
    for (GameButton* button : gameButtons_)
        button->setScale(std::min(1.0f, room / button->width()));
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
    const TextStyle style{.size = kPanelTitleSize};
    ui::Button* one =
        addTextButton(*debugPanel_, "Clear One Game", style, {.at = kClearOnePosition}, clearOne);
    ui::Button* all =
        addTextButton(*debugPanel_, "Clear All Game", style, {.at = kClearAllPosition}, clearAll);
    // At their own places they lay over the day's sign and, in a narrow window, the coin tab: they
    // stand at the right edge, below the tab.
    const float right = width() - debugPanel_->position().x - kEdgeMargin;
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
