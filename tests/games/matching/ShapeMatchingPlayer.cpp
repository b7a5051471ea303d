#include "games/matching/ShapeMatchingPlayer.h"

namespace shapematching_player {
namespace {

// The counts of sides and faces are drawn numbers, a line 1.25 em high. While a made pair is
// shown, the table darkens behind the two cards.
const Player player({.name = "ShapeMatching",
                     .play = matching_player::play<ShapeMatchingScene>,
                     .picturesThatRead = {{"ShapeMatching/Images/matchinggame_numbers_type1_",
                                           0.8f}},
                     .dimmings = {"ColorLayer dimLayer"}});

}  // namespace
}  // namespace shapematching_player
