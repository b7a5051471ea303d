/*
 * Moves the pose of a path mover and copies its state by value through the chains.
 */
#include "games/counting/countfield/PathMover.h"

namespace zavedorovu::countfield {

PathMover::PathMover(const PathMover& other) : PathMover(other.walkSpeed, other.turnSpeed) {
    setWalk(other.pose(), {other.targetPosition.value, other.targetAngle.value});
    scale.update(other.scale.value);
}

void PathMover::setWalk(const Pose& from, const Pose& to) {
    position.update(from.position);
    angle.update(from.angle);
    targetPosition.update(to.position);
    targetAngle.update(to.angle);
}

// Follows the heading without looking at the target, so the caller must check the remaining way
// first, or the step may overshoot.
void PathMover::updateByMoveStraight(Seconds dt) {
    position.update(position.value + direction(angle.value) * (dt * speed()));
}

}  // namespace zavedorovu::countfield
