/*
 * Shows two nodes in turn during a timed step, with a tick at each change; the step ignores its
 * target node and only borrows the two.
 */
#include "games/eggquiz/popups/SwapNode.h"

#include <cmath>

#include "games/eggquiz/Style.h"

namespace FishQuizPopupSpace {

SwapNode::SwapNode(Seconds duration, int swapCount, Node* first, Node* second)
    : TimedStep(duration),
      swapCount_(swapCount),
      first_(first),
      second_(second),
      tick_(EggQuiz::kSoundsFolder + "c3.m4a") {}

void SwapNode::update(Node&, float t) {
    const float period = 1.0f / float(swapCount_);
    // A period shows the second node, then the first. At t = 1 float rounding decides: 1/30 rounds
    // up, leaving nearly a whole period and the first node; 1/31 rounds down and 1/32 is exact,
    // leaving the second.
    const bool showsFirst = std::fmod(t, period) > period / 2;
    if (showsFirst != first_->isVisible()) {
        // Stopped first so that a quick change restarts the tick.
        tick_.stop();
        tick_.play();
    }
    first_->setVisible(showsFirst);
    second_->setVisible(!showsFirst);
}

}  // namespace FishQuizPopupSpace
