// The reading bird's player reads aloud through the rig's host: one turn of the scripted child for
// each problem.
#pragma once

#include "games/sentences/readingbird/ReadingBirdScene.h"
#include "rig/Rig.h"

namespace readingbird_player {

using ReadingBird::ReadingBirdScene;

inline constexpr double kReadingTime = 1.2;
inline constexpr int kGoodScore = 80;
inline constexpr int kPoorScore = 12;

// Until the game has reached `state`; a problem takes some ten seconds.
void waitForState(Rig& rig, ReadingBird::MAIN_STATE state);

}  // namespace readingbird_player
