// A place and a heading. The insects' pictures face up, so a heading of a quarter turn shows them
// as they are drawn.
#pragma once

#include "base/Angles.h"
#include "base/Geometry.h"

namespace zavedorovu::countfield {

inline constexpr float kRadiansPerDegree = kHalfTurn / 180;

struct Pose {
    static constexpr float kUpwardDegrees = 90;

    // Of a node with that position and rotation.
    static constexpr Pose shownAs(Vec2 position, float rotation) {
        return {position, (kUpwardDegrees - rotation) * kRadiansPerDegree};
    }
    // The clockwise degrees at which a node shows the heading.
    constexpr float rotation() const { return kUpwardDegrees - angle / kRadiansPerDegree; }
    constexpr Pose turnedAround() const { return {position, angle - kHalfTurn}; }

    Vec2 position;
    float angle = 0;  // radians, counter-clockwise from the x axis, never wrapped
};

}  // namespace zavedorovu::countfield
