// The gestures of the wooden puzzles, for their player and their tests.
#pragma once

#include "games/woodenpuzzles/PuzzleScene.h"
#include "rig/Rig.h"

namespace wooden_puzzle_player {

using namespace zavedorovu::woodenpuzzles;

// A world point on the piece's wood, where a touch picks it up.
Vec2 gripOf(const WoodPiece& piece);
// The pieces that can be picked up now, in the order of their IDs.
std::vector<WoodPiece*> loosePieces();
// Waits until a piece can be picked up where no other lies on it; throws `Stuck` when none comes.
WoodPiece& waitForPiece(Rig& rig);
// Carries the piece by its wood until it lies right over the point, and lets go.
void carry(Rig& rig, const WoodPiece& piece, Vec2 worldCentre);
void placeInItsSlot(Rig& rig, const WoodPiece& piece);

}  // namespace wooden_puzzle_player
