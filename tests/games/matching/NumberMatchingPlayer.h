// The gestures of the number matching game, for its player and its tests.
#pragma once

#include "games/matching/numbermatching/NumberMatchingScene.h"
#include "rig/Rig.h"

namespace numbermatching_player {

using matching::MatchingCard;

// Until the cards of the current problem lie on the board.
NumberMatchingScene& waitForCards(Rig& rig);
// The cards on the board that are not matched, in drawing order.
std::vector<MatchingCard*> looseCards(const NumberMatchingScene& game);
MatchingCard& partnerOf(const NumberMatchingScene& game, const MatchingCard& card);
// Takes the card by its middle and lets it go on its partner's middle, in one move.
void join(Rig& rig, const MatchingCard& card, const MatchingCard& partner);

}  // namespace numbermatching_player
