// A mover that only goes forward, on straight lines and on arcs of one radius. At every step it
// plans the shortest such path (a Dubins path) anew, and drives along its beginning.
#pragma once

#include <array>
#include <functional>

#include "games/counting/countfield/PathMover.h"

namespace zavedorovu::countfield {

class CircleAndStraight : public PathMover {
public:
    // One segment: at most one of its lengths, in points, is not 0.
    struct Command {
        float sum() const { return left + straight + right; }

        float left = 0;
        float straight = 0;
        float right = 0;
    };

    struct Solution {
        float distance() const { return commands[0].sum() + commands[1].sum() + commands[2].sum(); }

        bool found = false;
        std::array<Command, 3> commands;
    };

    using PathMover::PathMover;

    void clear() { scale.update(1); }
    void update(Seconds dt);
    void updateByTurnLeft(Seconds dt) { turn(1, dt); }
    void updateByTurnRight(Seconds dt) { turn(-1, dt); }

    // The shortest of the six words below; of equally short ones, the first.
    Solution solve() const;
    // L is a left arc, R a right arc and S a straight line.
    Solution solveLSL() const;
    Solution solveRSR() const;
    Solution solveLSR() const;
    Solution solveRSL() const;
    Solution solveRLR() const;
    Solution solveLRL() const;

    float radius() const { return speed() / turnSpeed; }
    // The direction of the line to the target.
    float offsetRotation() const { return wayToTarget().angle(); }
    // The heading and the target heading, measured from that line, within one turn.
    float alpha() const;
    float beta() const;
    // To the target, in radii.
    float distance() const { return wayToTarget().length() / radius(); }

    // Runs at every step that finds the mover at its target.
    std::function<void(CircleAndStraight&)> onArrive;

private:
    void arrive();
    void drive(const Solution& path, Seconds dt);
    // `side` is 1 for left and -1 for right.
    void turn(float side, Seconds dt);
};

}  // namespace zavedorovu::countfield
