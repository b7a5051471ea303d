// Finds random places for the objects of a count field, no two of which overlap.
#pragma once

#include <vector>

#include "games/counting/countfield/Pose.h"

namespace zavedorovu::countfield {

using Poses = std::vector<Pose>;

// Where each object comes from, rests and leaves for, counted from the middle of the field.
struct FieldPlan {
    float scale = 1;  // at which the objects fit
    Poses start;
    Poses rest;
    Poses end;
};

struct PosePlanner {
    // An attempt draws this many candidates, so no more objects can ever be placed.
    static constexpr int kMostObjects = 20;

    // Exactly `count` poses, further apart than the object's diagonal, or else none.
    static Poses makePoses(int count, Size objectSize, Vec2 center, Size areaSize, float minAngle,
                           float maxAngle);
    static Poses makePosesWithMultipleTrial(int count, Size objectSize, Vec2 center, Size areaSize,
                                            float minAngle, float maxAngle);

    // Shrinks the objects until they fit, and lets none rest in a small `covered` part of the
    // field. Throws `ContentError` for more than `kMostObjects`.
    static FieldPlan planField(int count, Size objectSize, Size fieldSize,
                               const Rect& covered = {});
};

}  // namespace zavedorovu::countfield
