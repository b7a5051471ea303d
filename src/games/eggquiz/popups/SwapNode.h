// An action that shows two nodes in turn, each `swapCount` times, with a tick at every flip. The
// nodes must outlive it. Which is left showing depends on how 1 / `swapCount` rounds as a float.
#pragma once

#include "engine/Action.h"
#include "locale/SoundEffect.h"

namespace FishQuizPopupSpace {

class SwapNode : public TimedStep<SwapNode> {
public:
    SwapNode(Seconds duration, int swapCount, Node* first, Node* second);

protected:
    void update(Node& target, float t) override;

private:
    int swapCount_;
    Node* first_;
    Node* second_;
    SoundEffect tick_;
};

}  // namespace FishQuizPopupSpace
