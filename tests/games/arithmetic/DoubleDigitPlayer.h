// The gestures of the column sums, for their player and their tests.
#pragma once

#include "games/arithmetic/doubledigit/DoubleDigitScene.h"
#include "rig/Rig.h"

namespace doubledigit_player {

// Until the pad takes a key.
DoubleDigitScene& waitForQuestion(Rig& rig);
// Taps the keys of the digits, then enter.
void enter(Rig& rig, const std::string& digits);

}  // namespace doubledigit_player
