#include "games/woodenpuzzles/WoodenPuzzlePlayer.h"

#include "rig/Player.h"
#include "toolkit/CompletePopup.h"

namespace wooden_puzzle_player {
namespace {

constexpr int kGripSearchSteps = 24;

// Whether another piece lies on the point, and would take the touch.
bool isCovered(const WoodPiece& piece, Vec2 point) {
    for (const WoodPiece* other : findAll<WoodPiece>()) {
        if (other != &piece && other->isVisible() && other->hitTestForShadowImage(point))
            return true;
    }
    return false;
}

// Far from every slot, in a corner of the table that no deck or board covers.
Vec2 emptyTable(const PuzzleScene& game) {
    const Rect board = game.board()->worldBox();
    return {board.midX(), board.minY() / 2};
}

void play(Rig& rig, Manner manner) {
    const auto& game = rig.waitFor<PuzzleScene>();
    bool hasMissed = false;
    while (!CompletePopup::isUp() && game.correctCount() < game.board()->woodSlots.size()) {
        WoodPiece& piece = waitForPiece(rig);
        if (manner == Manner::ErrFirst && !hasMissed) {
            carry(rig, piece, emptyTable(game));
            rig.wait(0.5f);
            hasMissed = true;
            continue;
        }
        placeInItsSlot(rig, piece);
    }
}

const Player alphabet({.name = "AlphabetPuzzle", .play = play});
const Player numbers({.name = "NumberPuzzle", .play = play});

}  // namespace

Vec2 gripOf(const WoodPiece& piece) {
    const Rect box = piece.worldBox();
    // From the middle outwards, so that a touch lands well inside the wood.
    for (int ring = 0; ring < kGripSearchSteps; ++ring) {
        for (int step = 0; step <= ring * 8; ++step) {
            const float angle = step * 6.2831853f / float(ring * 8 + 1);
            const Vec2 point = box.middle() + Vec2(std::cos(angle) * box.size.width,
                                                   std::sin(angle) * box.size.height) *
                                                  (0.5f * ring / kGripSearchSteps);
            if (piece.hitTestForShadowImage(point) && !isCovered(piece, point)) return point;
        }
    }
    throw Stuck("no wood on the piece " + piece.pieceID.value);
}

std::vector<WoodPiece*> loosePieces() {
    std::vector<WoodPiece*> pieces = findAll<WoodPiece>();
    std::erase_if(pieces, [](const WoodPiece* piece) {
        return !piece->isVisibleWithAncestors() || piece->actionCount() > 0;
    });
    return pieces;
}

WoodPiece& waitForPiece(Rig& rig) {
    rig.waitUntil([] { return !loosePieces().empty(); }, "a piece to pick up");
    return *loosePieces().front();
}

void carry(Rig& rig, const WoodPiece& piece, Vec2 worldCentre) {
    const Vec2 grip = gripOf(piece);
    rig.trace({grip, grip + (worldCentre - piece.worldBox().middle())});
}

void placeInItsSlot(Rig& rig, const WoodPiece& piece) {
    const auto& game = *find<PuzzleScene>();
    const WoodSlot* slot = game.board()->woodSlots.at(piece.pieceID.value);
    carry(rig, piece, slot->worldBox().middle());
}

}  // namespace wooden_puzzle_player
