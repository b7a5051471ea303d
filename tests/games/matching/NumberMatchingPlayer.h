// The gestures of the number matching game, for its player and its tests: those of the shared
// matching board, on this game's scene.
#pragma once

#include "games/matching/numbermatching/NumberMatchingScene.h"
#include "toolkit/matching/MatchingBoardPlayer.h"

namespace numbermatching_player {

using matching::MatchingCard;
using matching_player::join;
using matching_player::looseCards;
using matching_player::partnerOf;

// Until the cards of the current problem lie on the board.
inline NumberMatchingScene& waitForCards(Rig& rig) {
    return matching_player::waitForCards<NumberMatchingScene>(rig);
}

}  // namespace numbermatching_player
