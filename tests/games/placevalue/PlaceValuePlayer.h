// The gestures of place value, for its player and its tests.
#pragma once

#include "games/placevalue/placevalue/PlaceValueScene.h"
#include "rig/Rig.h"

namespace placevalue_player {

using Kind = zavedorovu::placevalue::Kind;

// Until the board takes moves and its land drops lie still.
PlaceValueScene& waitForBoard(Rig& rig);
// A land drop into its own tank, or over another.
void pour(Rig& rig, Kind kind, Kind into);
// The newest drop out of a tank.
void takeOut(Rig& rig, Kind kind);
// One move nearer to the answer: the largest drop that does not pass it, in or out.
void stepToAnswer(Rig& rig);

}  // namespace placevalue_player
