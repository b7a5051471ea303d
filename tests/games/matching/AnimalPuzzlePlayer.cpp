#include "games/matching/AnimalPuzzlePlayer.h"

#include "rig/Search.h"

namespace animalpuzzle_player {
namespace {

constexpr Vec2 kFarFromItsPlace{0, -300};

void play(Rig& rig, Manner manner) {
    for (bool wasLast = false; !wasLast;) {
        AnimalPuzzleScene& game = waitForPieces(rig);
        const int puzzle = game.currentPuzzle();
        wasLast = puzzle + 1 == game.puzzleCount();
        if (manner == Manner::ErrFirst) drag(rig, *loosePieces(game).back(), kFarFromItsPlace);
        // The piece drawn last lies on top of all that it covers.
        while (!loosePieces(game).empty()) drag(rig, *loosePieces(game).back());
        if (!wasLast) {
            rig.waitUntil([&] { return game.currentPuzzle() != puzzle; }, "the next puzzle");
        }
    }
}

const Player player({.name = "AnimalPuzzle", .play = play});

}  // namespace

AnimalPuzzleScene& waitForPieces(Rig& rig) {
    auto& game = rig.waitFor<AnimalPuzzleScene>();
    const auto ready = [&] {
        const auto& pieces = game.pieces();
        return !pieces.empty() && std::ranges::all_of(pieces, [](const AnimalPiece* piece) {
            return piece->isMovable();
        });
    };
    rig.waitUntil(ready, "the pieces");
    return game;
}

std::vector<AnimalPiece*> loosePieces(const AnimalPuzzleScene& game) {
    std::vector<AnimalPiece*> pieces;
    for (const Ref<Node>& child : game.board().children()) {
        auto* piece = dynamic_cast<AnimalPiece*>(child.get());
        if (piece && !piece->isSnapped()) pieces.push_back(piece);
    }
    return pieces;
}

void drag(Rig& rig, const AnimalPiece& piece, Vec2 off) {
    rig.trace({piece.worldBox().middle(), piece.parent()->toWorld(piece.target() + off)});
    rig.wait(0.2f);
}

}  // namespace animalpuzzle_player
