// The gestures of the falling-words game, for its player and its tests.
#pragma once

#include "games/spelling/fallingwords/DoraViraScene.h"
#include "rig/Rig.h"

namespace doravira_player {

using namespace zavedorovu::doravira;

// Until at least `count` words are falling. Answers them, oldest first.
WordList waitForWords(Rig& rig, size_t count = 1);
void tapKeys(Rig& rig, const std::string& text);

}  // namespace doravira_player
