#include "games/matching/AnimalPuzzlePlayer.h"

#include <algorithm>

#include "rig/Search.h"

namespace animalpuzzle_player {
namespace {

constexpr Vec2 kFarFromItsPlace{0, -300};
constexpr float kFingerInside = 10;  // from the edges of the screen

// The piece's middle, or where it is nearest to that on the screen: a large piece can lie with
// its middle below the lower edge.
Vec2 grip(const AnimalPiece& piece) {
    const Rect box = piece.worldBox();
    const Rect screen = Rect(Vec2(), winSize()).grown(-kFingerInside);
    const auto within = [](float at, float low, float high) {
        return std::clamp(at, std::min(low, high), high);
    };
    return {within(box.midX(), std::max(box.minX(), screen.minX()),
                   std::min(box.maxX(), screen.maxX())),
            within(box.midY(), std::max(box.minY(), screen.minY()),
                   std::min(box.maxY(), screen.maxY()))};
}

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

const Player player({.name = "AnimalPuzzle",
                     .play = play,
                     .levels = numberedLevels("AnimalPuzzle")});

}  // namespace

AnimalPuzzleScene& waitForPieces(Rig& rig) {
    auto& game = rig.waitFor<AnimalPuzzleScene>();
    const auto ready = [&] {
        const auto& pieces = game.pieces();
        // A hand may have put some in their places already.
        return !loosePieces(game).empty() &&
               std::ranges::all_of(pieces, [](const AnimalPiece* piece) {
                   return piece->isSnapped() || piece->isMovable();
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
    const Vec2 from = grip(piece);
    const Vec2 to =
        piece.parent()->toWorld(piece.target() + off) + (from - piece.worldBox().middle());
    rig.trace({from, to});
    rig.wait(0.2f);
}

}  // namespace animalpuzzle_player
