// The gestures of quick facts, for its player and its tests.
#pragma once

#include "games/placevalue/quickfacts/QuickFactsScene.h"
#include "rig/Rig.h"

namespace quickfacts_player {

// Until the gems of the current fact take taps.
QuickFactsScene& waitForGems(Rig& rig);
// The first gem that holds this text, or another one.
QuizAnswerPiece& gemWith(const std::string& text, bool holdsIt = true);

}  // namespace quickfacts_player
