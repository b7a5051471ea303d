// The gestures of the animal puzzle, for its player and its tests.
#pragma once

#include "games/matching/animalpuzzle/AnimalPuzzleScene.h"
#include "rig/Rig.h"

namespace animalpuzzle_player {

// Until every piece of the current puzzle can be taken.
AnimalPuzzleScene& waitForPieces(Rig& rig);
// The pieces not yet in place, in drawing order.
std::vector<AnimalPiece*> loosePieces(const AnimalPuzzleScene& game);
// Takes the piece by its middle and lets it go on its place, plus `off`.
void drag(Rig& rig, const AnimalPiece& piece, Vec2 off = {});

}  // namespace animalpuzzle_player
