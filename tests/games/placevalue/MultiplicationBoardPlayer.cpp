#include "games/placevalue/MultiplicationBoardPlayer.h"

#include "toolkit/CompletePopup.h"

namespace multiplicationboard_player {

MultiplicationBoardScene& waitForGuide(Rig& rig) {
    auto& game = rig.waitFor<MultiplicationBoardScene>();
    rig.waitUntil([&] { return game.isCurGuideShown(); }, "the next guide");
    return game;
}

// The one in front, since strings may hang partly over each other.
MultiplicationBoardPiece& firstLooseBulb() {
    MultiplicationBoardPiece* front = nullptr;
    for (MultiplicationBoardPiece* bulb : findAll<MultiplicationBoardPiece>()) {
        if (!bulb->isSnapped()) front = bulb;
    }
    if (!front) throw Stuck("every string hangs");
    return *front;
}

void hang(Rig& rig, const MultiplicationBoardPiece& bulb) {
    const Node* guide = find<MultiplicationBoardScene>()->getCurGuide();
    rig.trace({bulb.worldBox().middle(), guide->worldBox().middle()});
}

namespace {

// A string let go over the middle of the window flies home.
void dropInTheWindow(Rig& rig, const MultiplicationBoardPiece& bulb) {
    const Node* guide = find<MultiplicationBoardScene>()->getCurGuide();
    const Vec2 beside = guide->worldBox().middle() + Vec2(guide->worldBox().size.width * 2, 0);
    rig.trace({bulb.worldBox().middle(), beside});
    rig.waitUntilStill(bulb);
}

void play(Rig& rig, Manner manner) {
    for (;;) {
        // A hand may have hung the last string already.
        auto& game = rig.waitFor<MultiplicationBoardScene>();
        rig.waitUntil([&] { return game.isCurGuideShown() || CompletePopup::isUp(); },
                      "the next guide or the end");
        if (CompletePopup::isUp()) return;
        const int board = game.currentProblem();
        const bool isLastString = game.snappedCount() + 1 == int(game.bulbs().size());
        if (manner == Manner::ErrFirst && game.snappedCount() == 0 &&
            game.problem().multiplier > 1) {
            dropInTheWindow(rig, firstLooseBulb());
        }
        MultiplicationBoardPiece& bulb = firstLooseBulb();
        hang(rig, bulb);
        if (!bulb.isSnapped()) throw Stuck("a string did not hang on its guide");
        if (isLastString && game.isLastProblem()) return;
        if (isLastString) {
            rig.waitUntil([&] { return game.currentProblem() != board; }, "the next board");
        }
    }
}

// The strings of lamps are what the child counts, hung on the board as well as waiting beside it.
const Player player({.name = "MultiplicationBoard",
                     .play = play,
                     .levels = numberedLevels("MultiplicationBoard"),
                     .piecesToSee = {"MultiplicationBoardPiece"}});

}  // namespace
}  // namespace multiplicationboard_player
