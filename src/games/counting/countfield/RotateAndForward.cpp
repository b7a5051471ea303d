/*
 * Advances the mover by one step: far from the target it turns towards it and walks once it faces
 * it, and at the target it turns to the final angle.
 */
#include "games/counting/countfield/RotateAndForward.h"

#include "base/DarkMagicMath.h"

namespace zavedorovu::countfield {

void RotateAndForward::update(Seconds dt) {
    if (wayToTarget().length() <= speed() * dt) {
        updateToTargetPosition();
        turnTowards(targetAngle.value, dt);
    } else if (turnTowards(wayToTarget().angle(), dt)) {
        updateByMoveStraight(dt);
    }
}

bool RotateAndForward::turnTowards(float heading, Seconds dt) {
    const float turn = DarkMagicMath::NormalizedAngle(heading - angle.value);
    const bool isWithinReach = std::abs(turn) <= turnSpeed * dt;
    if (isWithinReach) {
        // Takes the exact heading instead of a full turning step, which would swing past it and
        // back.
        angle.update(heading);
    } else if (turn < 0) {
        updateByRotateRight(dt);
    } else {
        updateByRotateLeft(dt);
    }
    return isWithinReach;
}

}  // namespace zavedorovu::countfield
