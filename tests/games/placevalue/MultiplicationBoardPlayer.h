// The gestures of the multiplication board, for its player and its tests.
#pragma once

#include "games/placevalue/multiplicationboard/MultiplicationBoardScene.h"
#include "rig/Rig.h"

namespace multiplicationboard_player {

// Until the guide of the next column glows.
MultiplicationBoardScene& waitForGuide(Rig& rig);
// The string in front of those that do not hang yet.
MultiplicationBoardPiece& firstLooseBulb();
// Drags the string until its middle is over the current guide.
void hang(Rig& rig, const MultiplicationBoardPiece& bulb);

}  // namespace multiplicationboard_player
