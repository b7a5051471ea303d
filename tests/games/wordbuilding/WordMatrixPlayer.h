// The gestures of the word matrix, for its player and its tests.
#pragma once

#include "games/wordbuilding/wordmatrix/WordMatrixScene.h"
#include "rig/Rig.h"

namespace wordmatrix_player {

// Until a move line has slid in, and its blocks are at rest.
WordMatrixScene& waitForLine(Rig& rig);
WordMatrixSlotBlock& cellOf(const WordMatrixScene& game, const std::string& word);
WordMatrixAnswerBlock& blockOf(const WordMatrixScene& game, const std::string& word);
void carry(Rig& rig, const WordMatrixAnswerBlock& block, const Node& cell);

}  // namespace wordmatrix_player
