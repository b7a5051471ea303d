// The gestures of the spelling game, for its player and its tests.
#pragma once

#include "games/spelling/spelling/SpellingScene.h"
#include "rig/Rig.h"

namespace spelling_player {

using namespace zavedorovu::spelling;

// Until the choice letters have fallen out and the platform has risen with the balls.
GameBoard& waitForQuestion(Rig& rig);
// Throws `Stuck` when the platform has no such ball.
AnswerBall& ballOf(const std::string& letter);
// In one move, so that the ball passes no other slot on its way.
void carry(Rig& rig, const AnswerBall& ball, const Node& slot);

}  // namespace spelling_player
