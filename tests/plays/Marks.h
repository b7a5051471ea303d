// The marks of what is current or chosen that are changes of a node's look, found on the screen:
// the current dot of every game, the chosen answer's right or wrong look, and the games' own.
#pragma once

#include "plays/Legibility.h"

// The marked looks on screen now, of every game's frame and of this game.
std::vector<MarkedLook> markedLooks(std::string_view game);
// What the game's own looks mark, as `MarkedLook::mark` says it: each is to be measured in a
// whole play.
std::vector<std::string_view> lookedForIn(std::string_view game);
