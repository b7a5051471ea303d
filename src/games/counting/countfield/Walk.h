// The actions that show a node walking between two poses, on the path of a `CircleAndStraight`.
// Each frame replays the walk from its beginning, so the node's place depends on the time alone.
//
//     sprite->run(WalkIn({.duration = 2, .from = outside, .to = rest}));
#pragma once

#include "engine/Action.h"
#include "games/counting/countfield/Pose.h"

namespace zavedorovu::countfield {

inline constexpr float kWalkSpeed = 1400;          // points a second, at scale 1
inline constexpr float kTurnSpeed = kQuarterTurn;  // radians a second

struct Walk {
    // Where a walker is that left `from` this long ago.
    Pose poseAfter(Seconds time) const;
    // Where a walker is that will reach `to` this long from now.
    Pose poseBefore(Seconds time) const;

    Seconds duration = 0;
    Pose from;
    Pose to;
    float scale = 1;
    float walkSpeed = kWalkSpeed;
    float turnSpeed = kTurnSpeed;
};

Pose poseOf(const Node& node);
void showPose(Node& node, const Pose& pose);

// Ends exactly on `to`. It waits first when the way is short, and starts partway when it is long.
class WalkIn : public TimedStep<WalkIn> {
public:
    explicit WalkIn(const Walk& walk) : TimedStep(walk.duration), walk_(walk) {}

private:
    void update(Node& node, float t) override;

    Walk walk_;
};

// Begins exactly on `from`. It arrives early when the way is short, and stops short when it is
// long.
class WalkOut : public TimedStep<WalkOut> {
public:
    explicit WalkOut(const Walk& walk) : TimedStep(walk.duration), walk_(walk) {}

private:
    void update(Node& node, float t) override;

    Walk walk_;
};

}  // namespace zavedorovu::countfield
