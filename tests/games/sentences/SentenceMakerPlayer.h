// The gestures of the sentence maker, for its player and its tests.
#pragma once

#include "games/sentences/sentencemaker/SentenceMakerScene.h"
#include "rig/Rig.h"

namespace sentencemaker_player {

// Until the cards of problem `n`, counted from 1, lie in the tray.
void waitForCards(Rig& rig, int n);
// Carries the card from below up into the blank, where the blank is once the finger arrives.
void place(Rig& rig, WordItem& card, const GreenDashedRect& blank);
// The first card of this text that is not in a blank.
WordItem* freeCard(const std::string& text);

}  // namespace sentencemaker_player
