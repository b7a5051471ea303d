/*
 * Registers the number matching game's automatic player under the name "NumberMatching".
 */
#include "games/matching/NumberMatchingPlayer.h"

namespace {

const Player player({.name = "NumberMatching", .play = matching_player::play<NumberMatchingScene>});

}  // namespace
