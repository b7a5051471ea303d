// The gestures of the two kicker games, for their player and their tests.
#pragma once

#include "games/wordquiz/wordkicker/WordKickerScene.h"
#include "rig/Rig.h"

namespace wordkicker_player {

using WordKicker::WordKickerScene;

// Until the cards take a choice, or the play has ended. Answers the scene.
WordKickerScene& waitForChoice(Rig& rig);
// The first card, in card order, that shows this text, or that does not.
int cardShowing(const WordKickerScene& game, bool answer);
void tapCard(Rig& rig, int index);

}  // namespace wordkicker_player
