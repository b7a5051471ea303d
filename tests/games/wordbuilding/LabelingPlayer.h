// The gestures of the labeling game, for its player and its tests.
#pragma once

#include "games/wordbuilding/labeling/LabelingScene.h"
#include "rig/Rig.h"

namespace labeling_player {

// Until every card of the current puzzle that is not in its label rests in its column and takes
// touches, and one at least is left.
LabelingScene& waitForCards(Rig& rig);
LabelingPiece& cardOf(const LabelingScene& game, int word);
// Carries the card onto the label of a word, and lets it go there.
void carry(Rig& rig, const LabelingPiece& card, const SlotPiece& slot);

}  // namespace labeling_player
