// A screen of the heaviest particle load that a game asks for: 75 bursts made when it is built, of
// which 45 go off together, three at each of fifteen answer places, every second or so.
#pragma once

#include "engine/Scene.h"

Ref<Scene> createParticleBench();
