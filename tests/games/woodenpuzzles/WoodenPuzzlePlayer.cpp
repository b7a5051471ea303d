#include "games/woodenpuzzles/WoodenPuzzlePlayer.h"

#include <optional>

#include "rig/Player.h"
#include "rig/Search.h"
#include "toolkit/CompletePopup.h"

namespace wooden_puzzle_player {
namespace {

constexpr int kGripSearchSteps = 40;  // points across the piece, and down it
constexpr float kRoomAround = 20;     // kept free round a piece let go on the table

// Whether another piece lies on the point, above this one, and would take the touch.
bool isCovered(const WoodPiece& piece, Vec2 point) {
    const std::vector<WoodPiece*> pieces = findAll<WoodPiece>();  // from the bottom up
    const auto above = std::ranges::find(pieces, &piece);
    return std::any_of(above == pieces.end() ? above : above + 1, pieces.end(),
                       [&](const WoodPiece* other) {
                           return other->isVisible() && other->hitTestForShadowImage(point);
                       });
}

// Far from every slot, on the table below the board, where no other piece lies: as near below
// the board's middle as is free.
Vec2 emptyTable(const PuzzleScene& game, const WoodPiece& piece) {
    const Rect board = game.board()->worldBox();
    std::vector<Rect> taken;
    for (const WoodPiece* other : loosePieces()) {
        if (other != &piece) taken.push_back(other->worldBox().grown(kRoomAround));
    }
    const Rect table{{0, 0}, {winSize().width, board.minY()}};
    return freePlaceNear({board.midX(), board.minY() / 2}, piece.worldBox().size, table, taken);
}

void play(Rig& rig, Manner manner) {
    const auto& game = rig.waitFor<PuzzleScene>();
    bool hasMissed = false;
    while (!CompletePopup::isUp() && game.correctCount() < game.board()->woodSlots.size()) {
        WoodPiece& piece = waitForPiece(rig);
        if (manner == Manner::ErrFirst && !hasMissed) {
            carry(rig, piece, emptyTable(game, piece));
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

namespace {

// Where a finger would press: on the piece's own wood, where no other piece lies on it, as near
// its middle as can be. A thin piece, or one that another half covers, has few such points.
std::optional<Vec2> findGrip(const WoodPiece& piece) {
    const Rect box = piece.worldBox();
    std::vector<Vec2> points;
    for (int column = 0; column <= kGripSearchSteps; ++column) {
        for (int row = 0; row <= kGripSearchSteps; ++row) {
            points.push_back(box.origin + Vec2(box.size.width * column / kGripSearchSteps,
                                               box.size.height * row / kGripSearchSteps));
        }
    }
    std::ranges::sort(points, {}, [&](Vec2 point) { return point.distance(box.middle()); });
    for (const Vec2 point : points) {
        if (piece.hitTestForShadowImage(point) && !isCovered(piece, point)) return point;
    }
    return std::nullopt;
}

}  // namespace

Vec2 gripOf(const WoodPiece& piece) {
    if (const std::optional<Vec2> grip = findGrip(piece)) return *grip;
    throw Stuck("no wood on the piece " + piece.pieceID.value);
}

std::vector<WoodPiece*> loosePieces() {
    std::vector<WoodPiece*> pieces = findAll<WoodPiece>();
    std::erase_if(pieces, [](const WoodPiece* piece) {
        return !piece->isVisibleWithAncestors() || piece->actionCount() > 0;
    });
    return pieces;
}

namespace {

// A child picks up what lies on top: a piece that another covers waits until that has gone.
WoodPiece* grippablePiece() {
    const std::vector<WoodPiece*> pieces = loosePieces();
    const auto found = std::ranges::find_if(
        pieces, [](const WoodPiece* piece) { return findGrip(*piece).has_value(); });
    return found != pieces.end() ? *found : nullptr;
}

}  // namespace

WoodPiece& waitForPiece(Rig& rig) {
    rig.waitUntil([] { return grippablePiece() != nullptr; }, "a piece to pick up");
    return *grippablePiece();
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
