#include "games/placevalue/PlaceValuePlayer.h"

namespace placevalue_player {

using zavedorovu::placevalue::Counts;

PlaceValueScene& waitForBoard(Rig& rig) {
    auto& game = rig.waitFor<PlaceValueScene>();
    const auto isReady = [&] {
        if (!game.takesMoves()) return false;
        for (const Kind kind : zavedorovu::placevalue::kKinds) {
            const WaterDropLandPiece* drop = game.landDropOf(kind);
            if (!drop || drop->actionCount() > 0) return false;
        }
        return true;
    };
    rig.waitUntil(isReady, "the drops on the land");
    return game;
}

void pour(Rig& rig, Kind kind, Kind into) {
    const PlaceValueScene& game = *find<PlaceValueScene>();
    const WaterDropLandPiece* drop = game.landDropOf(kind);
    rig.trace({drop->worldBox().middle(), game.tankArea(into)->worldBox().middle()});
}

void takeOut(Rig& rig, Kind kind) {
    const PlaceValueScene& game = *find<PlaceValueScene>();
    const WaterDropTankPiece* drop = game.piecesOf(kind).front();
    const Rect area = game.tankArea(kind)->worldBox();
    rig.trace({drop->worldBox().middle(), {area.midX(), area.minY() - area.size.height / 2}});
}

void stepToAnswer(Rig& rig) {
    const PlaceValueScene& game = *find<PlaceValueScene>();
    const int difference = game.problem().answerNumber - game.value();
    const Counts& counts = game.counts();
    if (difference > 0) {
        const Kind kind = difference >= 100  ? Kind::Hundreds
                          : difference >= 10 ? Kind::Tens
                                             : Kind::Ones;
        return pour(rig, kind, kind);
    }
    const int excess = -difference;
    if (excess >= 100 && counts.hundreds > 0) return takeOut(rig, Kind::Hundreds);
    if (excess >= 10 && counts.tens > 0) return takeOut(rig, Kind::Tens);
    if (counts.ones > 0) return takeOut(rig, Kind::Ones);
    if (counts.tens > 0) return takeOut(rig, Kind::Tens);
    if (counts.hundreds > 0) return takeOut(rig, Kind::Hundreds);
    // Empty tanks that hold the answer as dealt, as a damaged table can give: the board clears at
    // a move, so a one goes in, to be taken out at the next.
    pour(rig, Kind::Ones, Kind::Ones);
}

namespace {

constexpr int kMostMoves = 60;  // far more than any way to the answer takes

void play(Rig& rig, Manner manner) {
    for (;;) {
        PlaceValueScene& game = waitForBoard(rig);
        const int board = game.currentProblem();
        if (manner == Manner::ErrFirst) pour(rig, Kind::Ones, Kind::Tens);
        for (int move = 0; !game.isCleared(); ++move) {
            if (move > kMostMoves) throw Stuck("the tanks never held the answer");
            waitForBoard(rig);
            stepToAnswer(rig);
            rig.waitUntil([&] { return game.takesMoves() || game.isCleared(); }, "the carry");
        }
        if (game.isLastProblem()) return;
        rig.waitUntil([&] { return game.currentProblem() != board; }, "the next board");
    }
}

// The drops in the tanks are the number that the child builds, also while one jumps up a tank.
const Player player({.name = "PlaceValue",
                     .play = play,
                     .levels = numberedLevels("PlaceValue"),
                     .piecesToSee = {"WaterDropTankPiece"}});

}  // namespace
}  // namespace placevalue_player
