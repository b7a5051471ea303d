// The gestures of the letter matching game, for its player and its tests.
#pragma once

#include "games/wordbuilding/lettermatching/LetterMatchingScene.h"
#include "rig/Rig.h"

namespace lettermatching_player {

using matching::MatchingCard;

// Until the cards of the current problem lie on the board.
LetterMatchingScene& waitForCards(Rig& rig);
// The cards on the board that are not matched, in drawing order.
std::vector<MatchingCard*> looseCards(const LetterMatchingScene& game);
MatchingCard& partnerOf(const LetterMatchingScene& game, const MatchingCard& card);
// Takes the card by its middle and lets it go on its partner's middle, in one move.
void join(Rig& rig, const MatchingCard& card, const MatchingCard& partner);

}  // namespace lettermatching_player
