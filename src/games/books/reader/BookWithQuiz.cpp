/*
 * Chains a book and its quiz by opening each scene on top of this one and choosing the next step
 * whenever an entrance finishes. The state tells what was opened last, and the static results of
 * BookView and ComprehensionScene tell how it went. A book not read through, or a quiz not solved,
 * takes this scene off the stack.
 */
#include "games/books/reader/BookWithQuiz.h"

#include "core/CCAppController.h"
#include "engine/Actions.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/TextureCache.h"
#include "games/books/quiz/ComprehensionScene.h"
#include "games/books/reader/BookView.h"

namespace {

constexpr Seconds kStepDelay = 0.01f;

}  // namespace

Ref<Scene> BookWithQuiz::createScene(const std::string& folder, int problemSet) {
    const Ref<Scene> scene = sceneWith(create<BookWithQuiz>(folder, problemSet));
    scene->setName("BookWithQuiz");
    return scene;
}

void BookWithQuiz::init(std::string folder, int problemSet) {
    bookFolder_ = std::move(folder);
    problemSet_ = problemSet;
    // Read before the book runs, and handed back in complete() just before the play is reported
    // complete.
    isFreeChoice_ = launcher().isFreeChoicePlay();
}

void BookWithQuiz::onEntranceFinished() {
    if (currentState_ == SceneState::Start) {
        nextState();
        startBook();
    } else if (currentState_ == SceneState::Book && BookView::isReadAll()) {
        nextState();
        soon([this] { startComprehensionTest(); });
    } else if (currentState_ == SceneState::Quiz && ComprehensionScene::isSolveAll()) {
        soon([this] { complete(); });
    } else {
        // Quit matches none of the branches above, so a further entrance would end here again
        // rather than reopen the book or the quiz.
        setSceneState(SceneState::Quit);
        soon([] { stage().pop(); });
    }
}

void BookWithQuiz::onExit() {
    frameCache().removeUnused();
    textureCache().removeUnused();
}

void BookWithQuiz::startBook() {
    launcher().startBookScene(bookFolder_ + "/", /*replace=*/false, /*completesPlay=*/false);
}

void BookWithQuiz::startComprehensionTest() {
    launcher().startComprehensionScene(bookFolder_, problemSet_, /*replace=*/false,
                                       /*completesPlay=*/false);
}

void BookWithQuiz::complete() {
    launcher().setFreeChoicePlay(isFreeChoice_);
    launcher().handleGameComplete();
}

void BookWithQuiz::soon(std::function<void()> step) {
    run(sequence(wait(kStepDelay), std::move(step)));
}
