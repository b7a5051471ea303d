// The gestures of the hundred puzzle, for its player and its tests.
#pragma once

#include "games/matching/hundredpuzzle/HundredPuzzleScene.h"
#include "rig/Rig.h"

namespace hundredpuzzle_player {

// Until the pieces lie beside the chart.
HundredPuzzleScene& waitForPieces(Rig& rig);
// The pieces not yet in place, in drawing order.
std::vector<HundredPiece*> loosePieces(const HundredPuzzleScene& game);
// Takes the piece by its middle and lets it go where that middle lies on the chart, plus `off`.
void drag(Rig& rig, const HundredPiece& piece, Vec2 off = {});

}  // namespace hundredpuzzle_player
