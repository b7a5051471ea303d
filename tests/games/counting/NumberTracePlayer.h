// The steps of the number tracing player, for the game's own tests too.
#pragma once

#include "games/counting/numbertrace/NumberTraceScene.h"
#include "rig/Rig.h"

namespace number_trace_player {

Vec2 placeOf(const zavedorovu::countfield::CountObject& object);
void traceTheNumber(Rig& rig, Manner manner = Manner::Right);
// Returns once the last one is on its way.
void tapAllInsects(Rig& rig);

}  // namespace number_trace_player
