// The gestures of the shape matching game, for its player and its tests.
#pragma once

#include "games/matching/shapematching/ShapeMatchingScene.h"
#include "rig/Rig.h"

namespace shapematching_player {

// Until the cards of the current problem lie on the table and can be taken.
ShapeMatchingScene& waitForCards(Rig& rig);
// The cards on the table that are not made, in drawing order.
std::vector<ShapeMatchingCard*> looseCards(const ShapeMatchingScene& game);
ShapeMatchingCard& partnerOf(const ShapeMatchingScene& game, const ShapeMatchingCard& card);
// Takes the card by its middle and lets it go on its partner's middle, in one move.
void join(Rig& rig, const ShapeMatchingCard& card, const ShapeMatchingCard& partner);
// Until the made pair has vanished.
void waitWhileBusy(Rig& rig, const ShapeMatchingScene& game);

}  // namespace shapematching_player
