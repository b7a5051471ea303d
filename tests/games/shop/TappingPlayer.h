// The gestures of balloon tapping, for its player and its tests.
#pragma once

#include "games/shop/tapping/TappingScene.h"
#include "rig/Rig.h"

namespace tapping_player {

// The frontmost balloon or bubble that takes a tap now, or null.
TappingBalloon* tappable(const TappingScene& game);
// The middle of what it takes taps on, in the world.
Vec2 aimAt(const TappingBalloon& balloon);

}  // namespace tapping_player
