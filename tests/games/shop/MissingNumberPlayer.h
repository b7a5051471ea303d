// The gestures of missing number, for its player and its tests.
#pragma once

#include "games/shop/missingnumber/MissingNumberScene.h"
#include "rig/Rig.h"

namespace missing_number_player {

using namespace MissingNumber;

// Until a card can be picked up.
MissingNumberScene& waitForCards(Rig& rig);
NumberCard& cardOf(const MissingNumberScene& game, const std::string& number);
// The first slot of the question egg that is still open.
int openSlot(const Egg& egg);
// Carries the card from its middle onto the middle of the slot, and lets go.
void carry(Rig& rig, const NumberCard& card, const Node& slot);

}  // namespace missing_number_player
