/*
 * Decides how far a finger may pull the pen along the current stroke, and whether what is left is
 * short enough to skip. The searches walk sample by sample and stop at the stroke's end, so they
 * never reach the next stroke.
 */
#include "tracing/TraceLocator.h"

#include <algorithm>

#include "base/Angles.h"

namespace zavedorovu::tracefield {
namespace {

constexpr float kWalkBudget = 500;
constexpr float kCostPerUnit = 0.8f;
constexpr float kCostPerDegree = 0.5f;
constexpr float kLargestTurnCost = 10;
constexpr float kReach = 160;
constexpr float kBadFingerDistance = 10;
constexpr float kLargestRemainder = 700;  // summed distances to the points that are left

// By direction, not by the change of it: the pen runs ahead freely only towards the right.
float turnCost(Vec2 tangent) {
    const float degrees = degreesFromRadians(std::abs(tangent.angle()));
    // The cost reaches its cap at 20 degrees. With samples 10 apart, a step to the right costs 8
    // and a step straight down 18, so the budget lasts for 62 or 27 steps.
    return std::min(degrees * kCostPerDegree, kLargestTurnCost);
}

}  // namespace

TraceIndex TraceLocator::bestIndexByFinger(TraceIndex index, const TraceString& text, Vec2 finger) {
    TraceIndex best = TraceIndex::end();
    const TraceIndex strokeEnd = index.indexForStrokeEnd(text);
    // The end sentinel stops here, before `pointFor` could throw on it.
    if (index >= strokeEnd) return best;

    float bestDistance = kReach;
    float budget = kWalkBudget;
    TracePoint previous = index.pointFor(text);
    for (; index != strokeEnd; index.increment(text, 1)) {
        const TracePoint& point = index.pointFor(text);
        budget -= kCostPerUnit * previous.position.distance(point.position);
        budget -= turnCost(previous.tangent);
        if (budget < 0) break;
        // Strict, so of equally near points the earliest wins, and a finger 160 or more away from
        // them all yields `end()`.
        if (const float distance = point.position.distance(finger); distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
        previous = point;
    }
    return best;
}

bool TraceLocator::isBadFinger(TraceIndex index, const TraceString& text, Vec2 finger) {
    return index.pointFor(text).position.distance(finger) >= kBadFingerDistance;
}

bool TraceLocator::isItGoodDayToAdvanceStroke(TraceIndex index, const TraceString& text) {
    const Vec2 start = index.pointFor(text).position;
    const TraceIndex strokeEnd = index.indexForStrokeEnd(text);
    float remainder = 0;
    for (; index != strokeEnd; index.increment(text, 1)) {
        // Samples 10 apart on a straight line add 0, 10, 20 and so on: 12 points sum to 660 and
        // pass, 13 sum to 780 and fail.
        remainder += start.distance(index.pointFor(text).position);
        if (remainder > kLargestRemainder) return false;
    }
    return true;
}

}  // namespace zavedorovu::tracefield
