// The gestures of a child who takes an egg quiz.
#pragma once

#include "games/eggquiz/EggQuizScene.h"
#include "games/eggquiz/widgets/DragButton.h"
#include "rig/Rig.h"

namespace eggquiz_player {

// Waits until a problem has faded in.
const EggQuiz::Problem& waitForProblem(Rig& rig);

// Throws `Stuck` when the tray holds none with this text.
EggQuiz::DragButton& trayCard(const std::string& text);
void tapKeys(Rig& rig, const std::vector<int>& keys);

// Answers the next problem.
void answer(Rig& rig, bool rightly);
// Answers all problems of the quiz on screen, the first `wrongCount` of them wrongly.
void answerAll(Rig& rig, std::size_t wrongCount = 0);

// Waits until the result popup's button can be used, and taps it.
void dismissResult(Rig& rig);

}  // namespace eggquiz_player
