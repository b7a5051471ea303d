// The steps of the moving-insects player, for the game's own tests too.
#pragma once

#include "games/counting/movinginsects/MovingInsectsScene.h"
#include "rig/Rig.h"

namespace moving_insects_player {

// Until all the cards lie face up and still, and can be chosen.
void waitForCards(Rig& rig);

}  // namespace moving_insects_player
