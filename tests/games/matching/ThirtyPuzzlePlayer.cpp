#include "games/matching/ThirtyPuzzlePlayer.h"

#include "rig/Search.h"

namespace thirtypuzzle_player {
namespace {

constexpr Vec2 kBesideItsHole{0, -400};

void play(Rig& rig, Manner manner) {
    for (bool wasLast = false; !wasLast;) {
        ThirtyPuzzleScene& game = waitForBoard(rig);
        const int problem = game.problemIndex();
        wasLast = problem + 1 == game.problemCount();
        if (manner == Manner::ErrFirst) drag(rig, *looseButtons(game).back(), kBesideItsHole);
        // The button drawn last lies on top of all that it covers.
        while (!looseButtons(game).empty()) drag(rig, *looseButtons(game).back());
        if (!wasLast) {
            rig.waitUntil([&] { return !game.isMovingOn(); }, "the next board");
        }
    }
}

const Player player({.name = "ThirtyPuzzle", .play = play});

}  // namespace

ThirtyPuzzleScene& waitForBoard(Rig& rig) {
    auto& game = rig.waitFor<ThirtyPuzzleScene>();
    rig.waitUntil([&] { return !game.isMovingOn() && !looseButtons(game).empty(); }, "the buttons");
    return game;
}

std::vector<Piece*> looseButtons(const ThirtyPuzzleScene& game) {
    std::vector<Piece*> buttons;
    for (const Ref<Node>& child : game.gameNode().children()) {
        auto* button = dynamic_cast<Piece*>(child.get());
        if (button && !button->isPlaced()) buttons.push_back(button);
    }
    return buttons;
}

void drag(Rig& rig, const Piece& button, Vec2 off) {
    rig.trace({button.worldBox().middle(), button.parent()->toWorld(button.answerPos() + off)});
    rig.wait(0.35f);  // until a button pulled back from an edge lies still
}

}  // namespace thirtypuzzle_player
