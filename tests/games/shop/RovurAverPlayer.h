// The gestures of the mango shop, for its player and its tests.
#pragma once

#include "games/shop/rovuraver/RovurAverScene.h"
#include "rig/Rig.h"

namespace rovuraver_player {

using namespace RovurAver;

// Until a card can be picked up.
RovurAverScene& waitForCards(Rig& rig);
NumberCard& cardOf(const RovurAverScene& game, const std::string& digit);
BlankSlot* firstEmptyBlank(const RovurAverScene& game);
// From the middle of one onto the middle of the other, and let go.
void carry(Rig& rig, const Node& piece, const Node& place);

}  // namespace rovuraver_player
