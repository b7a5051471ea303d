#include "games/matching/HundredPuzzlePlayer.h"

#include "rig/Search.h"

namespace hundredpuzzle_player {
namespace {

constexpr Vec2 kFarFromItsPlace{-300, 0};

void play(Rig& rig, Manner manner) {
    HundredPuzzleScene& game = waitForPieces(rig);
    if (manner == Manner::ErrFirst) {
        drag(rig, *loosePieces(game).back(), kFarFromItsPlace);
        rig.wait(0.2f);
    }
    // The piece drawn last lies on top of all that it covers.
    while (!loosePieces(game).empty()) drag(rig, *loosePieces(game).back());
}

// The numbers of the chart are drawn, 112 high on a line of 140 with 2 of room above and below.
const Player player({.name = "HundredPuzzle",
                     .play = play,
                     .picturesThatRead = {{"HundredPuzzle/hundredpuzzle_number_", 0.78f}}});

}  // namespace

HundredPuzzleScene& waitForPieces(Rig& rig) {
    auto& game = rig.waitFor<HundredPuzzleScene>();
    rig.waitUntil([&] { return !game.pieces().empty(); }, "the pieces");
    return game;
}

std::vector<HundredPiece*> loosePieces(const HundredPuzzleScene& game) {
    std::vector<HundredPiece*> pieces;
    for (HundredPiece* piece : findAll<HundredPiece>()) {
        if (!piece->isSnapped()) pieces.push_back(piece);
    }
    (void)game;
    return pieces;
}

void drag(Rig& rig, const HundredPiece& piece, Vec2 off) {
    const Node& parent = *piece.parent();
    const Vec2 middle = piece.contentSize().middle() * piece.placeScale();
    const Vec2 to = parent.toWorld(piece.targetPosition() + middle + off);
    rig.trace({piece.worldBox().middle(), to});
}

}  // namespace hundredpuzzle_player
