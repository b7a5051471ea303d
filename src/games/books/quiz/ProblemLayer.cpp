/*
 * Ties a problem's layer to the quiz: it copies the problem and its index from the host, logs
 * answers under a path made from them, and reports the solution back. The host has to be set
 * before the problem is read, as `createFor` does.
 */
#include "games/books/quiz/ProblemLayer.h"

#include <fmt/format.h>

#include "core/StrictLogManager.h"
#include "toolkit/DeviceSpec.h"

namespace ComprehensionTest {
namespace {

constexpr char kGameName[] = "ComprehensionTest";

}  // namespace

void ProblemLayer::setHost(ComprehensionScene* host) {
    TheComprehensionScene = host;
    if (!host) return;
    assets_ = host->assets();
    problemIndex_ = host->getCurrentProblem();
    // A finished quiz has no current problem to index, so the layer keeps an empty one.
    if (!host->isFinished()) problem_ = host->problems()[problemIndex_];
}

std::string ProblemLayer::makeWorkPath() const {
    const std::string book = TheComprehensionScene ? TheComprehensionScene->getBookName() : "";
    // The index counts from 0, so a third problem of the matching kind ends in "matching-2".
    return fmt::format("/{}/{}/{}-{}", kGameName, book, pathWord_, problemIndex_);
}

Node* ProblemLayer::addGameNode(const Ref<Node>& node) {
    return add(node, {.at = {width() / 2, 0}, .anchor = Anchor::MiddleBottom, .size = kGameSize});
}

Node* ProblemLayer::addBoard(const Ref<quiz::SlotBoard>& board) {
    board->onAnswer = std::bind_front(&ProblemLayer::writePlayLog, this);
    board->onSolve = [this] { onSolve(); };
    return addGameNode(board);
}

void ProblemLayer::writePlayLog(const std::string& given, const std::string& correct) const {
    eventLog().game_Peek_Answer(kGameName, makeWorkPath(), given, correct);
}

void ProblemLayer::onSolve() {
    // A late or repeated solution finds another index and does nothing.
    if (TheComprehensionScene && TheComprehensionScene->getCurrentProblem() == problemIndex_)
        TheComprehensionScene->onSolve();
}

}  // namespace ComprehensionTest
