// Plays levelled comprehension through real touches: it closes a story that covers the page,
// taps the right answer and drags the cards into their slots.
#pragma once

#include "games/lrcomprehension/LRComprehensionScene.h"
#include "rig/Player.h"

namespace lrcomprehension_player {

// Solves the page shown and waits until it turns; a title page turns by itself.
void solvePage(Rig& rig, Manner manner = Manner::Right);

}  // namespace lrcomprehension_player
