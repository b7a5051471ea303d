// What the two path movers share: a pose that is carried towards a target pose, one step of time
// after another. Every change goes through the chains, so their followers see all of it.
#pragma once

#include "base/Chain.h"
#include "games/counting/countfield/Pose.h"

namespace zavedorovu::countfield {

class PathMover {
public:
    // In points a second at scale 1, and in radians a second.
    PathMover(float walkSpeed, float turnSpeed) : walkSpeed(walkSpeed), turnSpeed(turnSpeed) {}
    // Takes the chains' values, without their links and callbacks.
    PathMover(const PathMover& other);

    void setWalk(const Pose& from, const Pose& to);
    Pose pose() const { return {position.value, angle.value}; }

    void updateByMoveStraight(Seconds dt);
    void updateToTargetPosition() { position.update(targetPosition.value); }
    void updateToTargetAngle() { angle.update(targetAngle.value); }

    const float walkSpeed;
    const float turnSpeed;
    Chain<Vec2> position;
    Chain<Vec2> targetPosition;
    Chain<float> angle;
    Chain<float> targetAngle;
    Chain<float> scale{1.0f};  // of the walking speed

protected:
    static Vec2 direction(float heading) { return {std::cos(heading), std::sin(heading)}; }
    float speed() const { return walkSpeed * scale.value; }
    Vec2 wayToTarget() const { return targetPosition.value - position.value; }
};

}  // namespace zavedorovu::countfield
