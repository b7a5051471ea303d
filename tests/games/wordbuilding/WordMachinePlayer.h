// The gestures of the word machine, for its player and its tests.
#pragma once

#include "games/wordbuilding/wordmachine/WordMachineScene.h"
#include "rig/Rig.h"

namespace wordmachine_player {

// Until the button takes a press.
WordMachineScene& waitForButton(Rig& rig);
// Presses the button, and waits until the wheels have spelled the word and it has been said: for a
// real word, until its pictures can be picked.
void spin(Rig& rig, WordMachineScene& game);
const ui::Button& waitForCards(Rig& rig, const WordMachineScene& game);

}  // namespace wordmachine_player
