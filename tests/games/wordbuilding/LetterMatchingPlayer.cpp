/*
 * Gives the shared matching board's play to LetterMatching, on its own scene.
 */
#include "games/wordbuilding/LetterMatchingPlayer.h"

namespace {

const Player player({.name = "LetterMatching", .play = matching_player::play<LetterMatchingScene>});

}  // namespace
