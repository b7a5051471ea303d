/*
 * Runs the problems of a level one after another, rebuilding the whole scene for each. Changing
 * problemID triggers refreshChildNodes, which makes a new frame and a new scratch field. When the
 * field reports its path finished, the work is marked done and, after a pause, workIndex moves on.
 * Once it equals the number of problems the game succeeds. The problem list has to be set before
 * the scene is entered, as onEnter picks the first problem from it.
 */
#include "games/tracing/tutorialtrace/TutorialTraceScene.h"

#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/Files.h"
#include "engine/TextureCache.h"
#include "games/tracing/tutorialtrace/MainDepot.h"
#include "games/tracing/tutorialtrace/Problems.h"
#include "games/tracing/tutorialtrace/ScratchField.h"
#include "toolkit/GameFrame.h"
#include "toolkit/NodeScopeGuard.h"
#include "tracing/TraceAnswers.h"

namespace zavedorovu::tutorialtrace {
namespace {

constexpr int kCardSoundCount = 6;
constexpr Seconds kNextWorkDelay = 0.5f;
constexpr Seconds kPopupDelay = 0.2f;

// Only the cursor and the pictures show: the path itself is never drawn.
tracefield::TraceFieldStyle invisibleStyle() {
    using enum tracefield::TraceLineStyle::Type;
    constexpr Color kNone{255, 255, 255, 0};
    return {.scrollable = false,
            .padding = 0,
            .lineStyles = {{FutureStrokes, 0, kNone},
                           {PastStrokes, 0, kNone},
                           {CurrentRemainder, 0, kNone},
                           {CurrentTraced, 0, kNone}}};
}

}  // namespace

void TutorialTraceScene::init() {
    clearInternals();
    refreshChildNodes();
}

void TutorialTraceScene::clearInternals() {
    for (int k = 1; k <= kCardSoundCount; ++k) {
        cardSounds.push_back(
            SoundEffect("Common/Sounds/Effect/Cards_" + itos(k) + ".m4a").preloaded());
    }
    problemID.callback = [this](int) { refreshChildNodes(); };
}

void TutorialTraceScene::refreshChildNodes() {
    // The old children go first, and the pointers to them are cleared so that nothing reaches a
    // removed node before the new ones are in place.
    removeAllChildren();
    gameNode = nullptr;
    progressIndicator = nullptr;
    scratchField = nullptr;
    std::string background = backgroundOfProblem(problemID.value);
    if (!files::exists(background)) background = backgroundOfProblem(1);
    const GameFrame frame = addGameFrame(*this, {.background = background,
                                                 .dotsAnchor = Anchor::MiddleTop,
                                                 .onBackClick = [this] { handleFail(); }});
    gameNode = frame.gameNode;
    progressIndicator = frame.progress;
    progressIndicator->setMax(int(problemIDs.value.size()));
    showCurrentDot();
    addScratchField();
    preloadNextProblem();
}

// Does nothing for the last problem or for one that is not in the list. While problem 2 of the
// first level is shown, this fetches the five pictures of problem 3.
void TutorialTraceScene::preloadNextProblem() const {
    const std::vector<int>& ids = problemIDs.value;
    const auto current = std::ranges::find(ids, problemID.value);
    if (current == ids.end() || std::next(current) == ids.end()) return;
    for (const std::string& picture : picturesOfProblem(*std::next(current))) {
        textureCache().loadInBackground(picture);
    }
}

void TutorialTraceScene::addScratchField() {
    const Ref<ScratchField> field = ScratchField::create();
    // The size is set before the knot file, because createModel lays the path out in a cell of the
    // field's size at that moment.
    field->setContentSize(MainDepot::gameSize());
    field->UseDefaultBackground.update(false);
    field->ClippingEnabled.update(false);
    field->TheStyle.update(invisibleStyle());
    setupFieldForProblem(field.get(), problemID.value);
    // On the last lift of a problem this runs first and onTraceWorkDidEnd second, so the log gets
    // a middle entry and then the end entry.
    field->onTouchDidEnd = [this](ScratchField*) { recordWorkMiddle(answerLog(), int(workIndex)); };
    field->onTraceWorkDidEnd = [this](ScratchField*) {
        const NodeScopeGuard guard(this);
        // Read before the work is closed, so that the end entry carries the number of the work
        // just traced.
        const int work = int(workIndex);
        handleTraceWorkDidEnd();
        recordWorkEnd(answerLog(), work);
    };
    scratchField = gameNode->add(field, {.at = gameNode->middle(), .anchor = Anchor::Middle});
}

void TutorialTraceScene::onEnter() {
    Scene::onEnter();
    prepareFirstWork();
}

void TutorialTraceScene::onEntranceFinished() {
    Scene::onEntranceFinished();
    startTheWork();
}

void TutorialTraceScene::prepareFirstWork() {
    // Set before problemID changes, since the rebuild lights the dot from workIndex. Entering the
    // scene again starts the course over.
    workIndex = 0;
    if (!problemIDs.value.empty()) problemID.update(problemIDs.value.front());
    showCurrentDot();
}

// With six problems, going from index 4 to 5 shows the sixth. Going from 5 to 6 leaves that
// problem on screen and only marks the course as done, and a further call keeps the index at 6.
void TutorialTraceScene::prepareNextWork() {
    const unsigned long next = workIndex + 1;
    const unsigned long count = problemIDs.value.size();
    if (next > count) {
        workIndex = count;
    } else {
        workIndex = next;
        if (next < count) problemID.update(problemIDs.value[next]);
    }
    showCurrentDot();
}

// A problem needs no start of its own, so this only checks for the end of the course. An empty
// list succeeds as soon as the entrance is over.
void TutorialTraceScene::startTheWork() {
    if (workIndex >= problemIDs.value.size()) handleSuccess();
}

void TutorialTraceScene::finishTheWork() {
    if (progressIndicator) progressIndicator->setCurrent(int(workIndex) + 1, /*done=*/true);
    // The finished field stays disabled during the pause; the next problem gets a new one.
    if (scratchField) scratchField->Enabled.update(false);
    if (!cardSounds.empty()) {
        cardSounds[std::size_t(randomInt(0, int(cardSounds.size()) - 1))].play();
    }
}

void TutorialTraceScene::handleTraceWorkDidEnd() {
    finishTheWork();
    // Stops an advance that is still waiting, so the course moves on by one problem only. It has
    // to come before the new sequence is started, or it would cancel that too.
    stopAllActions();
    run(sequence(wait(kNextWorkDelay), [this] {
        const NodeScopeGuard guard(this);
        // The index moves first, so that startTheWork sees the end of the course right after the
        // last problem.
        prepareNextWork();
        startTheWork();
    }));
}

void TutorialTraceScene::handleSuccess() {
    completeGameAfter(kPopupDelay, onSuccess);
}

void TutorialTraceScene::handleFail() {
    const NodeScopeGuard guard(this);
    if (onFail) onFail();
}

// The dots count from 1 and workIndex from 0. Rebuilding the scene makes a new indicator, so the
// dot is set again after each change.
void TutorialTraceScene::showCurrentDot() {
    if (progressIndicator) progressIndicator->setCurrent(int(workIndex) + 1);
}

AnswerLog TutorialTraceScene::answerLog() const {
    return {.game = "TutorialTrace", .level = levelID, .sheet = 0};
}

}  // namespace zavedorovu::tutorialtrace

std::vector<int> TutorialTrace::getCandidateLevelIDs() {
    return zavedorovu::tutorialtrace::kLevelIDs;
}

Ref<zavedorovu::tutorialtrace::TutorialTraceScene> TutorialTrace::createScene() const {
    using namespace zavedorovu::tutorialtrace;
    const std::vector<int> problems = problemsOfLevel(LevelID);
    // The first problem comes on with the scene, without a pause to decode its pictures.
    for (const std::string& picture : picturesOfProblem(problems.front())) {
        textureCache().load(picture);
    }
    const Ref<TutorialTraceScene> scene = create<TutorialTraceScene>();
    // Given after creation but before the scene is entered, in time for prepareFirstWork.
    scene->problemIDs.update(problems);
    scene->levelID = LevelID;
    scene->onSuccess = OnSuccess;
    scene->onFail = OnFail;
    return scene;
}
