// The gestures of feeding time, for its player and its tests.
#pragma once

#include "games/shop/feedingtime/FeedingTimeLayer.h"
#include "rig/Rig.h"

namespace feeding_time_player {

using namespace zavedorovu::feedingtime;

// Until the signs take taps, or the game has ended.
FeedingTimeLayer& waitForQuestion(Rig& rig);
Relation rightSign(const FeedingTimeLayer& game);
void tapSign(Rig& rig, const FeedingTimeLayer& game, Relation kind);

}  // namespace feeding_time_player
