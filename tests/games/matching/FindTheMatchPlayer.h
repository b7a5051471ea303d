// The gestures of find the match, for its player and its tests.
#pragma once

#include "games/matching/findthematch/VaduVazEzadoScene.h"
#include "rig/Rig.h"

namespace findthematch_player {

using zavedorovu::findthematch::Card;
using zavedorovu::findthematch::VaduVazEzadoScene;

// Until every choice card of the current work lies face up and can be picked.
VaduVazEzadoScene& waitForChoices(Rig& rig);
// The index of the choice card that matches, and one that does not.
std::size_t rightChoice(const VaduVazEzadoScene& game);
std::size_t wrongChoice(const VaduVazEzadoScene& game);
void pick(Rig& rig, const VaduVazEzadoScene& game, std::size_t index);

}  // namespace findthematch_player
