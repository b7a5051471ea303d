// The ways by touch from the title into a play, as a child or a teacher goes: through a day of the
// curriculum, through the free choice of a level, and through the board that game-testing mode
// fills with every game of a course, and the level chooser behind it. Each step waits until what
// it opened takes touches, and throws `Stuck` when that does not come.
#pragma once

#include <string>
#include <vector>

#include "core/GameCatalog.h"

class Rig;

namespace ways {

// From the title, by the coop of course 'L' or 'M'. The first-time guides count as seen.
void enterCourse(Rig& rig, char course);
// In a course, by the creature of the level: to its day board, or in game-testing mode to the
// board of every game.
void enterLevel(Rig& rig, int level);
// On a day board, by the day's badge.
void enterDay(Rig& rig, int day);
// On a game board: starts its game of that index.
void chooseGame(Rig& rig, int index);
// On a day board: opens free choice unless it is open, and starts the game at that level.
void chooseFreely(Rig& rig, const std::string& game, int level);
// The games on the free-choice tab of the running day board.
std::vector<std::string> freeChoices();
// In a course, in debug mode: switches game testing on or off by the developers' panel.
void switchGameTesting(Rig& rig);
// On the board of every game: the names of its games.
std::vector<std::string> gamesForTesting();
// On the board of every game: taps the game, which opens its chooser.
void openChooser(Rig& rig, const std::string& game);
// In the chooser of that game: taps the level, or for a book its folder.
void chooseLevel(Rig& rig, const std::string& game, const GameLevel& level);
// The last of a game's levels that its chooser offers, as its player knows them.
GameLevel lastChoice(const std::string& game);
// Both.
void chooseForTesting(Rig& rig, const std::string& game, const GameLevel& level);

// In a course: closes the level again, which the title opened with every other, and touches its
// creature, which the course hatches anew.
void hatch(Rig& rig, int level);

}  // namespace ways
