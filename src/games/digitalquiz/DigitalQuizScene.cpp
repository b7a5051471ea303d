/*
 * Runs a timed quiz one problem at a time. The chains drive it: a new problem or saved state
 * rebuilds the whole node tree, with the stage that suits the problem's type, while a new
 * worksheet only preloads its sounds. Once the entrance is over, either the first problem begins
 * or, with earlier progress to offer, a popup first asks whether to resume, restart or quit. An
 * answer is saved and logged while its problem is still current, the stage fades out, and
 * beginTheProblem() moves to the next playable problem or, past the last, to the closing popup.
 */
#include "games/digitalquiz/DigitalQuizScene.h"

#include <fmt/format.h>
#include <json/value.h>

#include <algorithm>
#include <stdexcept>

#include "core/CCAppController.h"
#include "core/LogManager.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/Store.h"
#include "games/digitalquiz/AnswerStages.h"
#include "games/digitalquiz/MainDepot.h"
#include "locale/SoundEffect.h"
#include "toolkit/CompletePopup.h"
#include "toolkit/GameFrame.h"
#include "toolkit/NodeScopeGuard.h"
#include "toolkit/ZaveDorovuBackButton.h"

namespace zavedorovu::digitalquiz {
namespace {

constexpr char kBackground[] = "/Background/digitalquiz_background.png";
constexpr Seconds kStageFadeTime = 0.2f;
constexpr float kStageFadeRate = 2;

// Opened as the test starts, a problem's sounds cost its first frame nothing. A missing one is
// left for its stage to report.
void preloadSounds(const Worksheet& sheet) {
    const MainDepot depot;
    for (const Problem& problem : sheet) {
        if (!problem.isPlayable()) continue;
        for (const std::string* sound : {&problem.questionSound, &problem.buttonSound}) {
            if (!namesSound(*sound)) continue;
            if (const SoundEffect effect(depot.soundPath(*sound)); effect) effect.preload();
        }
    }
}

}  // namespace

void DigitalQuizScene::init() {
    clearInternals();
    refreshChildNodes();
    everyFrame([this](Seconds frameTime) { tick(frameTime); });
}

void DigitalQuizScene::clearInternals() {
    problem.callback = [this](const Problem&) { refreshChildNodes(); };
    savedState.callback = [this](const SavedState&) { refreshChildNodes(); };
    worksheet.callback = preloadSounds;
    testClock.update(0);
    clockRunning.update(false);
}

void DigitalQuizScene::refreshChildNodes() {
    removeAllChildren();
    const MainDepot depot;
    const Size window = depot.windowSize();
    Node* ground =
        add(create<Node>(), {.at = window.middle(), .anchor = Anchor::Middle, .size = window});
    if (const Ref<Sprite> picture = Sprite::create(depot.asset(kBackground))) {
        ground->add(picture, {.at = window.middle(),
                              .anchor = Anchor::Middle,
                              .scale = depot.scaleToCoverWindow(picture->contentSize())});
    }
    gameNode = add(create<Node>(), {.at = window.middle(),
                                    .anchor = Anchor::Middle,
                                    .size = depot.gameSize(),
                                    .scale = depot.scaleToBeContainedInWindow(depot.gameSize())});
    // The stage comes in transparent and stays so until beginTheProblem() fades it in; until then
    // a rebuild shows only the background.
    stageNode = gameNode->add(createStageNode(), {.opacity = 0});
    // The old popup went with removeAllChildren(), so its pointer is cleared before the test below
    // may build another; onEntranceFinished() takes null to mean that there is nothing to ask.
    erasePopup = nullptr;
    // The popup is only shown as the scene comes in: once the clock runs, building it again with
    // every problem would cost that problem's first frame for nothing.
    const bool hasBegun = clockRunning.value;
    if (!hasBegun && savedState.value.hasContext && !savedState.value.empty()) addErasePopup();
}

Ref<Stage> DigitalQuizScene::createStageNode() {
    Ref<Stage> stage;
    switch (stageKindFor(problem.value.problemType)) {
        case StageKind::SoundToImage:
            stage = create<SoundToImageStage>();
            break;
        case StageKind::SoundToText:
            stage = create<SoundToTextStage>();
            break;
        case StageKind::Fun:
            stage = create<FunStage>();
            break;
        case StageKind::SoundToNumber:
            stage = create<SoundToNumberStage>();
            break;
        case StageKind::DotsToNumber:
            stage = create<DotsToNumberStage>();
            break;
        case StageKind::TextToNumber:
            stage = create<TextToNumberStage>();
            break;
        case StageKind::Plain:
            stage = create<Stage>();
            break;
    }
    stage->apply({.at = gameNode->contentSize().middle(), .anchor = Anchor::Middle});
    // The stage lies on the game node, and shares its units.
    stage->windowArea = visibleArea(*gameNode);
    stage->windowFreeArea = freeArea(*gameNode);
    // The problem arrives after the two areas, since DotsToNumberStage reads both to place its
    // speaker when it builds its nodes.
    stage->problem.update(problem.value);
    stage->studentID.follow(studentID);
    stage->testClock.follow(testClock);
    stage->onAnswer = [this](const std::string& answer) { handleAnyAnswer(answer); };
    return stage;
}

void DigitalQuizScene::addErasePopup() {
    SavedState saved = savedState.value;
    const auto popup = create<EraseDataConfirmPopup>();
    popup->windowArea = visibleArea(*gameNode);
    popup->classroom.update(saved.classroom);
    popup->studentNumber.update(saved.studentNumber);
    const int savedID = saved.savedProblemID();
    // endProblemID() lies one past the last problem. With IDs 1 to 10 it is 11: a saved 4 leaves 5
    // to do, a saved 10 gives 11 < 11 and counts as finished, and a saved 0 leaves problems but,
    // being below the first ID, has no label to show.
    const bool remains = savedID + 1 < worksheet.value.endProblemID();
    const bool isKnown = savedID >= worksheet.value.beginProblemID();
    popup->lastProblemLabel.update(
        remains && isKnown ? worksheet.value.problemByID(savedID).problemLabel : std::string());
    popup->finished.update(!remains);
    popup->onEraseAndRestart = [this] {
        const NodeScopeGuard guard(this);
        // Cleared in place rather than through update(), whose callback would rebuild the scene,
        // and the popup with it, in the middle of this handler.
        savedState.value.clear();
        prepareFirstProblem();
        beginTheProblem();
    };
    popup->onResume = [this] {
        const NodeScopeGuard guard(this);
        // The saved ID is that of the last answered problem, so a saved 4 goes on with 5, and the
        // clock takes up its saved time instead of 0.
        const int id = savedState.value.savedProblemID();
        testClock.update(savedState.value.savedTestClock());
        prepareNthProblem(id + 1);
        beginTheProblem();
    };
    popup->onCancel = [this] {
        const NodeScopeGuard guard(this);
        launcher().handleGameComplete(0);
    };
    erasePopup = gameNode->add(
        popup,
        {.at = gameNode->contentSize().middle(), .anchor = Anchor::Middle, .visible = false});
}

void DigitalQuizScene::onEnter() {
    // The stages' corner button quits through the back button's once-only quit, which only a
    // back button's entrance would otherwise allow again.
    ZaveDorovuBackButton::allowQuit();
}

void DigitalQuizScene::onEntranceFinished() {
    // While the popup waits for a choice no problem has begun, and the clock stands still, since
    // beginTheProblem() is what starts it.
    if (erasePopup && !savedState.value.empty()) {
        erasePopup->setVisible(true);
        return;
    }
    prepareFirstProblem();
    beginTheProblem();
}

void DigitalQuizScene::prepareFirstProblem() {
    currentProblemID = worksheet.value.beginProblemID();
}

void DigitalQuizScene::prepareNthProblem(int id) {
    currentProblemID = id;
}

void DigitalQuizScene::prepareNextProblem() {
    ++currentProblemID;
}

void DigitalQuizScene::beginTheProblem() {
    const Worksheet& sheet = worksheet.value;
    currentProblemID = std::max(currentProblemID, sheet.beginProblemID());
    // The table has reported each of these already.
    while (currentProblemID < sheet.endProblemID() &&
           !sheet.problemByID(currentProblemID).isPlayable()) {
        ++currentProblemID;
    }
    if (currentProblemID >= sheet.endProblemID()) return handleSuccess();

    // This update builds a new stageNode at opacity 0, so the fade has to be started after it; on
    // the old stage it would be lost.
    problem.update(sheet.problemByID(currentProblemID));
    clockRunning.update(true);
    stageNode->run(easeIn(fadeIn(kStageFadeTime), kStageFadeRate));
}

void DigitalQuizScene::handleAnyAnswer(const std::string& answer) {
    // Both calls read currentProblemID, and so come before prepareNextProblem() raises it:
    // otherwise the answer to 4 would be saved and logged as one to 5.
    commitTheProgress();
    writeTheAnswerToLog(answer);
    if (!stageNode) {
        prepareNextProblem();
        return beginTheProblem();
    }
    // A quick answer may come during the fade-in, which would otherwise go on changing the opacity
    // against the fade-out.
    stageNode->stopAllActions();
    stageNode->run(sequence(easeIn(fadeOut(kStageFadeTime), kStageFadeRate), [this] {
        const NodeScopeGuard guard(this);
        prepareNextProblem();
        beginTheProblem();
    }));
}

void DigitalQuizScene::commitTheProgress() {
    // The saved state is changed in place: update() would fire the callback and rebuild the stage
    // under the answer just given.
    savedState.value.updateProblemID(currentProblemID);
    savedState.value.updateTestClock(float(testClock.value));
}

void DigitalQuizScene::writeTheAnswerToLog(const std::string& answer) {
    const SavedState& saved = savedState.value;
    Json::Value record(Json::objectValue);
    record["LanguageTag"] = saved.languageTag;
    record["LevelID"] = saved.level;
    record["WorksheetID"] = saved.worksheetID;
    record["Classroom"] = saved.classroom;
    record["StudentNumber"] = saved.studentNumber;
    record["CourseKind"] = saved.courseKind;
    record["TestClock"] = testClock.value;
    record["ProblemID"] = currentProblemID;
    // The answers are compared as text, character for character, so "07" does not match "7".
    record["Result"] = answer == problem.value.answer ? "Correct" : "Wrong";
    record["CorrectChoice"] = problem.value.answer;
    record["StudentChoice"] = answer;
    LogManager::getInstance().logEventJson(kLogAction, record);
}

void DigitalQuizScene::handleSuccess() {
    // A second call while the popup is up does nothing, so the ending is not set off by two
    // popups.
    if (CompletePopup::isUp()) return;
    create<CompletePopup>()->show(0, [this] {
        const NodeScopeGuard guard(this);
        if (onSuccess) onSuccess();
        // The test is over, and so is the app: what it saved goes to the disk first.
        store::flush();
        stage().end();
    });
}

void DigitalQuizScene::handleFail() {
    const NodeScopeGuard guard(this);
    if (onFail) onFail();
}

void DigitalQuizScene::tick(Seconds frameTime) {
    // Once started, the clock also runs through the fades between problems, as neither
    // handleAnyAnswer() nor beginTheProblem() stops it.
    if (clockRunning.value) testClock.update(clockAfterFrame(testClock.value, frameTime));
}

}  // namespace zavedorovu::digitalquiz

std::string DigitalQuiz::courseText(int kind) {
    if (kind == PreTest) return "PreTest";
    if (kind == PostTest) return "PostTest";
    return "Unknown";
}

Ref<Scene> DigitalQuiz::createScene() const {
    using namespace zavedorovu::digitalquiz;
    const std::string id = classroom + std::to_string(studentNumber);
    // A copy, since the table is read afresh at every start.
    const Worksheet sheet = LevelData::defaultData().randomSheetFor(kQuizLanguageTag, kQuizLevel);
    // none_of() is also true for an empty sheet, so both that and a sheet of unplayable problems
    // end here, before a scene is made.
    if (std::ranges::none_of(sheet, &Problem::isPlayable)) {
        throw std::out_of_range(fmt::format("{} has nothing to answer", kTable.path));
    }
    const SavedState saved(kQuizLanguageTag, kQuizLevel, kQuizWorksheetID, classroom, studentNumber,
                           courseText(courseKind));
    const Ref<DigitalQuizScene> scene = create<DigitalQuizScene>();
    // The sheet goes in before the saved state, whose update rebuilds the scene: addErasePopup()
    // then compares the saved ID with the sheet's range.
    scene->worksheet.update(sheet);
    scene->studentID.update(id);
    scene->savedState.update(saved);
    return scene;
}
