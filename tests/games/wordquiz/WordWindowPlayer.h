// The gestures of the word window, for its player and its tests.
#pragma once

#include "games/wordquiz/wordwindow/WordWindowScene.h"
#include "rig/Rig.h"

namespace wordwindow_player {

// Until the cards take answers.
WordWindowScene& waitForCards(Rig& rig);
void tapCard(Rig& rig, int number);

}  // namespace wordwindow_player
