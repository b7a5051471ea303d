// The gestures of the fish tank, for its player and its tests. A dragged fish or card follows the
// finger at a fraction of its speed, so each stroke is as long as that asks.
#pragma once

#include "games/arithmetic/fishtank/FishTankScene.h"
#include "rig/Rig.h"

namespace fishtank_player {

// Until the fish swim and may be taken.
FishTankScene& waitForFish(Rig& rig);
// Until the cards lie in the tray, or the equation is complete.
FishTankScene& waitForCards(Rig& rig);
// One stroke that carries the fish into the tank's drop area.
void carry(Rig& rig, const FishTankFishObject& fish, const FishTankTankObject& tank);
// One stroke that carries the card into the slot.
void carry(Rig& rig, const FishTankCardObject& card, const FishTankSlotObject& slot);
FishTankCardObject* cardFor(const FishTankScene& game, const FishTankSlotObject& slot);

}  // namespace fishtank_player
