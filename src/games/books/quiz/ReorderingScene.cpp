/*
 * Builds the reordering problem as its layer is entered: the problem is parsed into items, an
 * order board is made from them, and a tray, the board and the question's title are added in turn.
 */
#include "games/books/quiz/ReorderingScene.h"

#include "games/books/quiz/ProblemData.h"
#include "toolkit/HostPhrase.h"
#include "toolkit/quiz/OrderBoard.h"

namespace ComprehensionTest::Reordering {
namespace {

constexpr HostPhrase kTitle{.en = "Place them in order.",
                            .hi = "उन्हें क्रम में रखें।",
                            .ur = "ان کو ترتیب میں رکھیں.",
                            .bn = "ক্রমএ রাখুন",
                            .sw = "Pangilia hadithi."};

}  // namespace

void ReorderingScene::onEnter() {
    const ProblemData data = ProblemData::parse(problem());
    const auto board = create<quiz::OrderBoard>(assets_, data.items, data.isTextType());
    // The tray takes its rise and its edge from the board, so the board is created first, though
    // it is added after the tray.
    assets_.addTray(*this, {.depth = quiz::OrderBoard::kTrayDepth,
                            .rise = board->trayRise(),
                            .runsOffTheEdge = board->reachesTheEdge()});
    Node* gameNode = addBoard(board);
    ComprehensionScene::drawQuestionTitle(kTitle.text(), *gameNode);
}

}  // namespace ComprehensionTest::Reordering
