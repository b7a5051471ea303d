/*
 * Draws random poses by rejection and builds a whole field plan from them. planField() asks for
 * start, rest and end poses at one scale, and makes the objects smaller when any of the three sets
 * cannot be found. An empty set is the sign of failure throughout.
 */
#include "games/counting/countfield/PosePlanner.h"

#include <algorithm>

#include "base/ContentError.h"
#include "base/DarkMagicMath.h"
#include "base/Random.h"

namespace zavedorovu::countfield {
namespace {

constexpr int kAttempts = 20;
constexpr int kTrialsAtEachScale = 3;

struct Region {
    Vec2 center;  // in field widths and heights
    float minDegrees;
    float maxDegrees;
};

// The objects come from the lower right, and leave to the upper left.
constexpr Region kStartRegion{{1, -1}, 145, 215};
constexpr Region kRestRegion{{0, 0}, 85, 155};
constexpr Region kEndRegion{{-1, 1}, 145, 215};

float randomOffsetWithin(float length) {
    return (randomFloat() - 0.5f) * length;
}

}  // namespace

Poses PosePlanner::makePoses(int count, Size objectSize, Vec2 center, Size areaSize, float minAngle,
                             float maxAngle) {
    // Two objects whose centres are further apart than the diagonal cannot overlap, whatever their
    // angles. An object of 30 by 40 needs more than 50.
    const float diagonal = DarkMagicMath::DistanceFromOrigin(objectSize);
    // Keeps half a diagonal free at each edge: in an area 1000 wide, that object's centre stays
    // within 475 of the middle.
    const Size room = areaSize - Size{diagonal, diagonal};
    Poses poses;
    for (int draws = 0; std::ssize(poses) < count; ++draws) {
        // Rejected candidates count as draws too. The loop tests for success first, so a set
        // completed by the twentieth draw is still returned.
        if (draws == kMostObjects) return {};
        const Vec2 offset{randomOffsetWithin(room.width), randomOffsetWithin(room.height)};
        const Pose candidate{center + offset, randomFloat(minAngle, maxAngle)};
        const auto isInTheWay = [&](const Pose& other) {
            return other.position.distance(candidate.position) <= diagonal;
        };
        if (std::ranges::none_of(poses, isInTheWay)) poses.push_back(candidate);
    }
    return poses;
}

Poses PosePlanner::makePosesWithMultipleTrial(int count, Size objectSize, Vec2 center,
                                              Size areaSize, float minAngle, float maxAngle) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Poses poses = makePoses(count, objectSize, center, areaSize, minAngle, maxAngle);
        if (std::ssize(poses) == count) return poses;
    }
    return {};
}

FieldPlan PosePlanner::planField(int count, Size objectSize, Size fieldSize, const Rect& covered) {
    if (count <= 0) return {};
    // makePoses() can never place more than this, so without the check the endless loop below
    // would not finish.
    if (count > kMostObjects) throw ContentError("{} objects do not fit on the field", count);

    for (int trial = 0;; ++trial) {
        // Integer division keeps each scale for three trials: trials 0 to 2 use 1, trials 3 to 5
        // use 1/2, and trials 6 to 8 use 1/3.
        const float scale = 1.0f / float(trial / kTrialsAtEachScale + 1);
        const auto posesIn = [&](const Region& region) {
            return makePosesWithMultipleTrial(
                count, objectSize * scale, fieldSize.at(region.center), fieldSize,
                region.minDegrees * kRadiansPerDegree, region.maxDegrees * kRadiansPerDegree);
        };
        const auto isCovered = [&](const Pose& pose) {
            return covered.overlapArea(Rect::around(pose.position, objectSize * scale)) > 0;
        };
        FieldPlan plan{scale, posesIn(kStartRegion), posesIn(kRestRegion), posesIn(kEndRegion)};
        // One covered pose causes the whole rest set to be drawn again. After twenty redraws the
        // last set stands as it is. An empty set also ends this loop, and then fails the test
        // below.
        for (int again = 0; again < kAttempts && std::ranges::any_of(plan.rest, isCovered);
             ++again) {
            plan.rest = posesIn(kRestRegion);
        }
        if (!plan.start.empty() && !plan.rest.empty() && !plan.end.empty()) return plan;
    }
}

}  // namespace zavedorovu::countfield
