/*
 * Runs one quiz from its first problem to its closing popup. `init` loads the problems and builds
 * the screen, and the first `onEnter` starts a loop: `showProblem` fills the play area, the area
 * hands the answer to `checkAnswer`, and `confirmAnswer` clears the area and calls `showProblem`
 * again. The steps share `currentIndex_`, `results_` and `awaitsAnswer_`; the index moves on as
 * soon as an answer is taken, before the old problem has left the screen. Once the index reaches
 * the end, `onComplete` scores the results and picks the popup.
 */
#include "games/eggquiz/EggQuizScene.h"

#include "base/Ascii.h"
#include "base/ContentError.h"
#include "base/MavoUtil.h"
#include "core/CCAppController.h"
#include "core/FishTest.h"
#include "core/StrictLogManager.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "games/eggquiz/Style.h"
#include "games/eggquiz/bank/ProblemBank.h"
#include "games/eggquiz/popups/EggQuizPopup.h"
#include "games/eggquiz/popups/FishQuizPopup.h"
#include "games/eggquiz/popups/PopupParts.h"
#include "games/eggquiz/views/PlayArea.h"
#include "locale/GameSoundManager.h"
#include "locale/VoiceMoldManager.h"
#include "toolkit/GameFrame.h"
#include "toolkit/TextButton.h"

namespace EggQuiz {
namespace {

constexpr double kPassShare = 0.8;
constexpr Seconds kAnswerShowTime = 1;
constexpr Seconds kClearDelay = 0.6f;  // a little longer than the area's fade
constexpr int kLoggedAnswerIndex = 0;

const TextStyle kDebugStyle{.font = kBoldFont, .size = 50, .color = Color::Black};
constexpr Vec2 kDebugButtonInset{200, 200};
constexpr Vec2 kToNextDebugButton{-300, 0};

}  // namespace

Ref<Scene> EggQuizScene::createScene(const std::string& course, const std::string& level) {
    return sceneWith(create<EggQuizScene>(course, level));
}

void EggQuizScene::init(const std::string& course, const std::string& level) {
    course_ = course;
    level_ = level;
    problems_ = ProblemBank::getInstance().loadProblemData(course, level, &setNumber_);
    // The rest relies on at least one problem: with none the quiz would complete at once and the
    // score would divide by zero.
    if (problems_.empty()) throw ContentError("the {} quiz \"{}\" has no problems", course, level);
    ProblemBank::getInstance().loadDurationsheet();
    // One flag for each problem, in the same order, so that one index serves both lists.
    results_.assign(problems_.size(), false);

    add(createBackgroundSprite(kPartsFolder + "pretest-layout-bg.png"));
    addBackButton(*this);
    // The area is contained in the window, not only as high as it: in a window narrower than the
    // area, as at 4:3, its rows of cards and its boxes, laid out 100 from the area's sides, came to
    // 20 from the window's. Its words stay above the least size of the games' text there.
    gameNode_ = add(create<PlayArea>([this](const std::string& answer) { checkAnswer(answer); }),
                    {.at = middle(), .scale = kGameSize.scaleToFit(contentSize())});
    if (CCAppController::isDebug()) addDebugButtons();
    progressBar_ = addProgressIndicator(*this);
    progressBar_->setMax(int(problems_.size()), /*pretest=*/true);
}

// Once an answer is taken `currentIndex_` already points at the next problem, or past the last
// one, so it is used here only while an answer is awaited.
const Problem* EggQuizScene::currentProblem() const {
    return awaitsAnswer_ ? &problems_[currentIndex_] : nullptr;
}

// Entering the scene again leaves the quiz where it stands; only the first time shows a problem.
void EggQuizScene::onEnter() {
    if (!std::exchange(hasStarted_, true)) showProblem();
}

void EggQuizScene::onExit() {
    VoiceMoldManager::shared().speak(" ");  // cuts off what is being said
}

void EggQuizScene::addDebugButtons() {
    const Row places{contentSize().at(Anchor::TopRight) - kDebugButtonInset, kToNextDebugButton};
    const auto addButton = [&](int index, const char* title, std::function<void()> onClick) {
        addTextButton(*this, title, kDebugStyle, {.at = places.at(index)}, std::move(onClick));
    };
    addButton(0, "Pass", [this] { completeWithAll(true); });
    addButton(1, "Fail", [this] { completeWithAll(false); });
    // Takes the same way as a right answer from the play area, with its log entry, progress mark
    // and delay. Between two problems it does nothing.
    addButton(2, "Next", [this] {
        if (const Problem* problem = currentProblem()) checkAnswer(correctAnswerOf(*problem));
    });
}

void EggQuizScene::showProblem() {
    // This check has to come before the progress bar is updated, which would otherwise write its
    // mark for the current problem past the end.
    if (currentIndex_ == problems_.size()) return onComplete();
    awaitsAnswer_ = true;
    updateProgressBar(/*showCurrent=*/true);
    gameNode_->show(problems_[currentIndex_]);
}

void EggQuizScene::checkAnswer(const std::string& answer) {
    // The first answer closes the problem until `showProblem` opens the next one. A second tap
    // during the delay ends here, so it is not counted against the next problem.
    if (!std::exchange(awaitsAnswer_, false)) return;
    const int index = int(currentIndex_++);
    const std::string correctAnswer = correctAnswerOf(problems_[index]);
    results_[index] = answer == correctAnswer;
    if (results_[index]) {
        eventLog().eggQuiz_CorrectAnswer(index, answer, kLoggedAnswerIndex);
    } else {
        eventLog().eggQuiz_WrongAnswer(index, correctAnswer, answer, kLoggedAnswerIndex);
    }
    updateProgressBar(/*showCurrent=*/false);
    confirmAnswer([this] { showProblem(); });
}

void EggQuizScene::confirmAnswer(std::function<void()> next) {
    gameNode_->freeze();
    sounds().stopBGM();
    // The answered problem stays for 1 second, then fades, and is removed 0.6 seconds later, when
    // the fade is over. `next` therefore runs about 1.6 seconds after the answer, on an empty
    // area.
    run(sequence(
        wait(kAnswerShowTime), [this] { gameNode_->fadeOutAll(); }, wait(kClearDelay),
        [this] { gameNode_->clear(); }, std::move(next)));
}

// One character stands for each problem. With five problems, the first right, the second wrong and
// the third on screen, the status is "oxc--"; once the third is answered rightly it is "oxo--".
void EggQuizScene::updateProgressBar(bool showCurrent) {
    std::string status(problems_.size(), '-');
    for (std::size_t i = 0; i < currentIndex_; ++i) status[i] = results_[i] ? 'o' : 'x';
    if (showCurrent) status[currentIndex_] = 'c';
    progressBar_->setStatus(status);
}

void EggQuizScene::completeWithAll(bool correct) {
    // Drops a pending step to the next problem, which would otherwise appear behind the popup. It
    // must precede `onComplete`, whose cheer is itself an action of this scene.
    stopAllActions();
    gameNode_->freeze();
    results_.assign(results_.size(), correct);
    onComplete();
}

void EggQuizScene::onComplete() {
    // The quiz can end by its last answer or by a debug button; only the first end opens a popup.
    if (std::exchange(isComplete_, true)) return;
    awaitsAnswer_ = false;
    const auto correct = std::ranges::count(results_, true);
    if (level_.starts_with(kFishTestPrefix)) {
        // The percentage is cut, not rounded: 2 right of 3 give 66.
        completedFishTest(int(float(correct) / float(results_.size()) * 100));
    } else {
        // The share is compared without rounding: of 10 problems 8 must be right, and of 7, where
        // the bound is 5.6, 6 must be.
        completedCourseTest(correct >= results_.size() * kPassShare);
    }
}

void EggQuizScene::completedCourseTest(bool passed) {
    const Ref<EggQuizPopup> popup = create<EggQuizPopup>(this, contentSize());
    // Only the part before the first "_" is compared, in any case of letters; a name without "_"
    // is compared whole.
    popup->isSpecialTest = zavedorovu::toLower(level_.substr(0, level_.find('_'))) == "specialtest";
    if (passed) {
        sounds().playEffectSoundForAutoStart(kSuccessSound);
        popup->setPostCompleted(courseLetter(), numberInLevelName(1));
        run(sequence(wait(kCheerDelay), playing(kCheerSound)));
        popup->show(this, true, [] { launcher().handleGameComplete(); });
    } else {
        sounds().playEffectSoundForAutoStart(kFailureSound);
        popup->setPostFailed(courseLetter(), numberInLevelName(1));
        popup->show(this, true, [] { launcher().handleGameQuit(); });
    }
}

void EggQuizScene::completedFishTest(int percent) {
    const char course = courseLetter();
    const bool isTesting = currentUser().gameTestingMode;
    const std::string bowl = fishBowlLevelID(course);
    // In testing mode the level and the index come from the level's name, where they count from 1,
    // so a name ending in "_3_2" means level 2 and index 1 here. Otherwise they come from the
    // child's own progress.
    const int fishLevel = isTesting ? numberInLevelName(1) - 1
                                    : currentUser().getFishPresentCurrentProgressLevel(bowl);
    const int index = isTesting ? numberInLevelName(2) - 1
                                : currentUser().getFishPresentCurrentProgressIndex(bowl, fishLevel);

    const Ref<FishQuizPopup> popup = create<FishQuizPopup>(this, contentSize());
    popup->setFishCompleted(course, fishLevel, index, percent);
    const bool retries =
        !isTesting && !FishQuizPopup::passes(percent) && getTryCountFishTest() == 1;
    // The callback holds copies of the letter and the decision and does not use the scene, which
    // is being left by then. The quit comes first, so that a new test starts only after this one
    // is closed.
    popup->show(this, true, [course, retries] {
        launcher().handleGameQuit(/*plainPop=*/retries);
        if (retries) startFishTest(course);
    });
}

char EggQuizScene::courseLetter() const {
    return course_ == "Math" ? kMathCourse : kLiteracyCourse;
}

// Parts count from 0, so in a name such as "x_3_2" part 1 is 3. A negative number also becomes 0.
int EggQuizScene::numberInLevelName(std::size_t part) const {
    const Texts parts = MavoUtil::split(level_, '_');
    return part < parts.size() ? std::max(MavoUtil::stoi(parts[part]), 0) : 0;
}

}  // namespace EggQuiz
