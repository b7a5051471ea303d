// A child's finger on a trace field, for the players of every game that has one.
#pragma once

#include <vector>

#include "rig/Rig.h"
#include "tracing/TraceSurface.h"

namespace gesture {

using zavedorovu::tracefield::TraceSurface;

// In design units: how far a child's finger swings to either side of the line.
inline constexpr float kWobble = 30;

// Waits until the field shows, is enabled, has something to trace and has stopped sliding.
void waitUntilTraceable(Rig& rig, const TraceSurface& field);

// From the pen to the end of its stroke, on the screen: one point for each frame of a gesture.
std::vector<Vec2> strokePath(const TraceSurface& field, float wobble = kWobble);

// Whether the field shows something to trace and is at rest.
bool isTraceable(const TraceSurface& field);

// Traces the rest of the current stroke and lifts. Throws `Stuck` if the field does not take it.
void traceStroke(Rig& rig, const TraceSurface& field, float wobble = kWobble);

// Tracing knows no wrong answer. This is the nearest thing: start, slip off the line and lift.
void slipOff(Rig& rig, const TraceSurface& field);

// Traces all that is left, one lift for each stroke, and returns right after the last lift. With
// `ErrFirst` it slips off once first, unless the first stroke is so short that any lift ends it.
void traceAll(Rig& rig, const TraceSurface& field, Manner manner = Manner::Right);

}  // namespace gesture
