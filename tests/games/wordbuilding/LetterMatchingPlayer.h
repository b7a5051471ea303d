// The gestures of the letter matching game, for its player and its tests: those of the shared
// matching board, on this game's scene.
#pragma once

#include "games/wordbuilding/lettermatching/LetterMatchingScene.h"
#include "toolkit/matching/MatchingBoardPlayer.h"

namespace lettermatching_player {

using matching::MatchingCard;
using matching_player::join;
using matching_player::looseCards;
using matching_player::partnerOf;

// Until the cards of the current problem lie on the board.
inline LetterMatchingScene& waitForCards(Rig& rig) {
    return matching_player::waitForCards<LetterMatchingScene>(rig);
}

}  // namespace lettermatching_player
