// The gestures of the digital quiz, for its player and its tests.
#pragma once

#include <string>

#include "games/digitalquiz/DigitalQuizScene.h"
#include "rig/Rig.h"

namespace digitalquiz_player {

using namespace zavedorovu::digitalquiz;

// Until the stage of a problem takes answers, or the test has ended. Answers the quiz while it
// runs, or null.
DigitalQuizScene* waitForAnswers(Rig& rig);
// The answer button that gives this answer, or null. The end of a part has its one ">>".
Node* answerButton(const std::string& answer);
// One that gives some other answer, or null.
Node* wrongAnswerButton(const std::string& answer);
// Taps an answer, and waits until the quiz has moved on.
void answer(Rig& rig, DigitalQuizScene& quiz, Node& button);
// Taps a choice of the popup on a test that was begun before.
void choose(Rig& rig, const std::string& title);

}  // namespace digitalquiz_player
