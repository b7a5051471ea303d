// The gestures of the counting game, for its player and its tests.
#pragma once

#include "games/counting/counting/CountingScene.h"
#include "rig/Rig.h"

namespace counting_player {

// Until the pad has slid in and takes an answer.
void waitForQuestion(Rig& rig);
// Taps the keys of these digits, or "←".
void tapKeys(Rig& rig, const std::vector<std::string>& keys);

}  // namespace counting_player
