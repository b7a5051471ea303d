// The gestures of the picture quiz, for its player and its tests.
#pragma once

#include "games/wordquiz/whatisthis/WhatIsThisLayer.h"
#include "rig/Rig.h"

namespace whatisthis_player {

// Until the cards of a problem take taps, or the game has ended. Answers the game.
WhatIsThisLayer& waitForCards(Rig& rig);
void tapSlot(Rig& rig, int slot);
// A slot of a wrong answer; the problem must have one.
int wrongSlot(const WhatIsThisLayer& game);

}  // namespace whatisthis_player
