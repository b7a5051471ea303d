// The gestures of the pattern train, for its player and its tests.
#pragma once

#include "games/arithmetic/patterntrain/PatternTrainScene.h"
#include "rig/Rig.h"

namespace patterntrain_player {

using namespace zavedorovu::patterntrain;

// Until the train stands and the boxes lie still.
PatternTrainScene& waitForTrain(Rig& rig);
// The blanks that hold no box, front to back.
std::vector<Slot*> openBlanks(const PatternTrainScene& game);
// A box of the answer row with that letter, or with another when `fits` is false.
Box* boxFor(const PatternTrainScene& game, const std::string& letter, bool fits = true);
void put(Rig& rig, const Box& box, const Slot& slot);

}  // namespace patterntrain_player
