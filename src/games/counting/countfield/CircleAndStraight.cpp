/*
 * Steers a mover towards a target position and heading. Each `update` first tests whether the
 * target is within reach, and otherwise has `PathFinder` work out six candidate paths and drives
 * the shortest for the length of the step. Nothing of a path is kept between steps, so a target
 * that moves is followed from the next step on. `PathFinder` reckons in radii and radians, and its
 * commands come out in points.
 */
#include "games/counting/countfield/CircleAndStraight.h"

#include "base/DarkMagicMath.h"

namespace zavedorovu::countfield {
namespace {

using Command = CircleAndStraight::Command;
using Solution = CircleAndStraight::Solution;

constexpr float kArrivalSteps = 1.1f;  // a target this many steps away counts as reached
constexpr float kArrivalDistance = 10;
constexpr float kOversteer = 1.01f;  // the heading turns a little further than the path

// The mover cannot turn backwards along an arc, so a left turn of minus a quarter has to become
// one of three quarters.
float withinOneTurn(float angle) {
    return DarkMagicMath::NormalizedAngle(angle, kHalfTurn);
}

// The task seen from the line to the target, with lengths in radii. In each word, t, p and q are
// the lengths of the three segments.
class PathFinder {
public:
    explicit PathFinder(const CircleAndStraight& mover)
        : r(mover.radius()), d(mover.distance()), alpha(mover.alpha()), beta(mover.beta()) {}

    // With both headings along the line and the target 4 radii away, `pSquared` is 2 + 16 - 2 = 16
    // and `theta` is 0: no arcs, and a straight line of 4 radii.
    Solution lsl() const {
        const float pSquared = 2 + d * d - 2 * c + 2 * d * (sinA - sinB);
        if (pSquared < 0) return {};
        const float theta = std::atan2(cosB - cosA, d + sinA - sinB);
        return path(left(theta - alpha), straight(std::sqrt(pSquared)), left(beta - theta));
    }

    Solution rsr() const {
        const float pSquared = 2 + d * d - 2 * c + 2 * d * (sinB - sinA);
        if (pSquared < 0) return {};
        const float theta = std::atan2(cosA - cosB, d - sinA + sinB);
        return path(right(alpha - theta), straight(std::sqrt(pSquared)), right(theta - beta));
    }

    // The line crosses between the two circles, so it exists only if their centres are at least 2
    // radii apart. Closer than that, `pSquared` is negative and the word is not found.
    Solution lsr() const {
        const float pSquared = -2 + d * d + 2 * c + 2 * d * (sinA + sinB);
        if (pSquared < 0) return {};
        const float p = std::sqrt(pSquared);
        const float theta = std::atan2(-cosA - cosB, d + sinA + sinB) - std::atan2(-2.0f, p);
        return path(left(theta - alpha), straight(p), right(theta - beta));
    }

    Solution rsl() const {
        const float pSquared = -2 + d * d + 2 * c - 2 * d * (sinA + sinB);
        if (pSquared < 0) return {};
        const float p = std::sqrt(pSquared);
        const float theta = std::atan2(cosA + cosB, d - sinA - sinB) - std::atan2(2.0f, p);
        return path(right(alpha - theta), straight(p), left(beta - theta));
    }

    // Three arcs need the outer circles' centres within 4 radii of each other. With both headings
    // along the line, a `d` of 4 gives a `cosP` of -1 and a middle arc of half a turn, while a `d`
    // of 5 gives -17/8 and no path.
    Solution rlr() const {
        const float cosP = (6 - d * d + 2 * c + 2 * d * (sinA - sinB)) / 8;
        if (std::abs(cosP) > 1) return {};
        // The minus sign picks the longer of the two possible middle arcs: for a `cosP` of 0,
        // three quarters of a turn and not one.
        const float p = withinOneTurn(-std::acos(cosP));
        const float t = withinOneTurn(alpha - std::atan2(cosA - cosB, d - sinA + sinB) + p / 2);
        return path(right(t), left(p), right(alpha - beta - t + p));
    }

    Solution lrl() const {
        const float cosP = (6 - d * d + 2 * c + 2 * d * (sinB - sinA)) / 8;
        if (std::abs(cosP) > 1) return {};
        const float p = withinOneTurn(-std::acos(cosP));
        const float t = withinOneTurn(-alpha - std::atan2(cosA - cosB, d + sinA - sinB) + p / 2);
        // The last arc makes up what is left of the heading: `alpha` + t - p + q has to come to
        // `beta`.
        return path(left(t), right(p), left(beta - alpha - t + p));
    }

    Solution shortest() const {
        Solution best;
        for (const Solution& word : {lsl(), rsr(), lsr(), rsl(), rlr(), lrl()}) {
            // A word that was not found has a distance of 0 and would win if `found` were not
            // tested first.
            if (word.found && (!best.found || word.distance() < best.distance())) best = word;
        }
        return best;
    }

private:
    static Solution path(Command first, Command second, Command third) {
        return {.found = true, .commands = {first, second, third}};
    }
    Command left(float turn) const { return {.left = r * withinOneTurn(turn)}; }
    Command straight(float radii) const { return {.straight = r * radii}; }
    Command right(float turn) const { return {.right = r * withinOneTurn(turn)}; }

    float r;
    float d;
    float alpha;
    float beta;
    // These are worked out from `alpha` and `beta`, so they must stay declared after them.
    float sinA = std::sin(alpha);
    float cosA = std::cos(alpha);
    float sinB = std::sin(beta);
    float cosB = std::cos(beta);
    float c = std::cos(alpha - beta);
};

}  // namespace

void CircleAndStraight::update(Seconds dt) {
    // At a speed of 200, a step of 0.05 seconds reaches 11 points, and one of 0.01 seconds the
    // least reach of 10.
    const float reach = std::max(speed() * dt * kArrivalSteps, kArrivalDistance);
    if (wayToTarget().length() <= reach) return arrive();
    const Solution path = solve();
    if (!path.found) return arrive();
    drive(path, dt);
}

void CircleAndStraight::arrive() {
    updateToTargetPosition();
    updateToTargetAngle();
    if (onArrive) onArrive(*this);
}

// Spends the step's time on the segments in order. At a speed of 100, a step of 0.1 seconds covers
// an arc of 4 points in 0.04 seconds and gives the other 0.06 to the next segment.
void CircleAndStraight::drive(const Solution& path, Seconds dt) {
    for (const Command& command : path.commands) {
        if (dt <= 0) return;
        const Seconds time = std::min(command.sum() / speed(), dt);
        if (command.straight > 0) updateByMoveStraight(time);
        if (command.left > 0) updateByTurnLeft(time);
        if (command.right > 0) updateByTurnRight(time);
        dt -= time;
    }
}

void CircleAndStraight::turn(float side, Seconds dt) {
    const float towardsCenter = angle.value + side * kQuarterTurn;
    // Radius times turn speed is the speed, so an arc takes as long as a straight line of its
    // length.
    const float sweep = side * turnSpeed * dt;
    const Vec2 center = position.value + direction(towardsCenter) * radius();
    position.update(center - direction(towardsCenter + sweep) * radius());
    angle.update(angle.value + kOversteer * sweep);
}

float CircleAndStraight::alpha() const {
    return withinOneTurn(angle.value - offsetRotation());
}

float CircleAndStraight::beta() const {
    return withinOneTurn(targetAngle.value - offsetRotation());
}

// The finder copies the mover's state when it is made, so a solution holds only for the present
// position and heading.
Solution CircleAndStraight::solve() const {
    return PathFinder(*this).shortest();
}

Solution CircleAndStraight::solveLSL() const {
    return PathFinder(*this).lsl();
}

Solution CircleAndStraight::solveRSR() const {
    return PathFinder(*this).rsr();
}

Solution CircleAndStraight::solveLSR() const {
    return PathFinder(*this).lsr();
}

Solution CircleAndStraight::solveRSL() const {
    return PathFinder(*this).rsl();
}

Solution CircleAndStraight::solveRLR() const {
    return PathFinder(*this).rlr();
}

Solution CircleAndStraight::solveLRL() const {
    return PathFinder(*this).lrl();
}

}  // namespace zavedorovu::countfield
