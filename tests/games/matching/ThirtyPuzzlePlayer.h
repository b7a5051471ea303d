// The gestures of the thirty puzzle, for its player and its tests.
#pragma once

#include "games/matching/thirtypuzzle/ThirtyPuzzleScene.h"
#include "rig/Rig.h"

namespace thirtypuzzle_player {

using ThirtyPuzzle::Piece;
using ThirtyPuzzle::ThirtyPuzzleScene;

// Until the buttons of a board lie ready.
ThirtyPuzzleScene& waitForBoard(Rig& rig);
// The buttons not yet in their holes, in drawing order.
std::vector<Piece*> looseButtons(const ThirtyPuzzleScene& game);
// Takes the button by its middle and lets it go on its hole, plus `off`.
void drag(Rig& rig, const Piece& button, Vec2 off = {});

}  // namespace thirtypuzzle_player
