// A mover that turns on the spot, walks straight to its target, and turns on the spot again.
#pragma once

#include "games/counting/countfield/PathMover.h"

namespace zavedorovu::countfield {

class RotateAndForward : public PathMover {
public:
    using PathMover::PathMover;

    void update(Seconds dt);
    void updateByRotateLeft(Seconds dt) { angle.update(angle.value + turnSpeed * dt); }
    void updateByRotateRight(Seconds dt) { angle.update(angle.value - turnSpeed * dt); }

private:
    // Whether the heading was reached within the step.
    bool turnTowards(float heading, Seconds dt);
};

}  // namespace zavedorovu::countfield
