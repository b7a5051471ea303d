/*
 * Plays a finger on a trace field by turning the pen's index and the traced string into screen
 * points and handing them to the rig. Each gesture first waits for the field to be traceable, then
 * works out its points from where the pen stands. Whole traces repeat this stroke by stroke,
 * reading progress back from the field itself.
 */
#include "tracing/TraceGesture.h"

#include "engine/Stage.h"
#include "tracing/TraceLocator.h"
#include "tracing/TraceScrollView.h"

namespace gesture {
namespace {

using zavedorovu::tracefield::TraceIndex;
using zavedorovu::tracefield::TraceLocator;

constexpr float kStepPerFrame = 36;
// About nine points make one full swing, since 2π / 0.7 is roughly 8.98.
constexpr float kWobblePerStep = 0.7f;  // radians
constexpr float kSlipDistance = 300;

TraceIndex strokeEnd(const TraceSurface& field) {
    return field.TheTraceIndex.value.indexForStrokeEnd(field.TheTraceString.value);
}

// Unit length, so a caller's factor is the distance from the line.
Vec2 across(const TraceSurface& field, const TraceIndex& index) {
    return index.pointFor(field.TheTraceString.value).tangent.normalized().perpendicular();
}

}  // namespace

bool isTraceable(const TraceSurface& field) {
    // Gesture points are computed once, up front, so a field still scrolling would leave them
    // behind.
    return field.isVisibleWithAncestors() && field.Enabled.value && !field.traceWorkFinished() &&
           field.scrollView().isAtRest() && !stage().isFading();
}

void waitUntilTraceable(Rig& rig, const TraceSurface& field) {
    rig.waitUntil([&] { return isTraceable(field); }, "something to trace");
}

// Steps are measured along the line, so that the finger goes round a sharp turn as a child's would,
// not across it.
std::vector<Vec2> strokePath(const TraceSurface& field, float wobble) {
    const TraceIndex end = strokeEnd(field);
    std::vector<Vec2> path;
    Vec2 previous = field.worldPointAt(field.TheTraceIndex.value);
    float walked = 0;
    for (TraceIndex index = field.TheTraceIndex.value, next; index != end; index = next) {
        next = TraceIndex(index).increment(field.TheTraceString.value, 1);
        const Vec2 onLine = field.worldPointAt(index);
        walked += onLine.distance(std::exchange(previous, onLine));
        // The first point and the last index before the end are kept whatever the distance. With
        // indices 10 apart, the others come every 40, the first sum to reach 36.
        if (!path.empty() && next != end && walked < kStepPerFrame) continue;
        // The first point has a swing of sin(0) = 0, so the finger lands exactly on the pen; the
        // second is about 19 off at a wobble of 30.
        const float swing = wobble * std::sin(kWobblePerStep * float(path.size()));
        path.push_back(onLine + across(field, index) * swing);
        walked = 0;
    }
    return path;
}

void traceStroke(Rig& rig, const TraceSurface& field, float wobble) {
    const Ref<const TraceSurface> keptAlive = &field;
    waitUntilTraceable(rig, field);
    // Taken before the gesture, because it depends on the pen's index, which tracing moves.
    const TraceIndex end = strokeEnd(field);
    rig.trace(strokePath(field, wobble));
    if (field.TheTraceIndex.value != end) {
        throw Stuck("the pen stopped at " + field.TheTraceIndex.value.__repr__());
    }
}

void slipOff(Rig& rig, const TraceSurface& field) {
    waitUntilTraceable(rig, field);
    const TraceIndex pen = field.TheTraceIndex.value;
    const Vec2 start = field.worldPointAt(pen);
    rig.drag(start, start + across(field, pen) * kSlipDistance);
}

void traceAll(Rig& rig, const TraceSurface& field, Manner manner) {
    const Ref<const TraceSurface> keptAlive = &field;
    waitUntilTraceable(rig, field);
    const bool anyLiftEndsIt = TraceLocator::isItGoodDayToAdvanceStroke(field.TheTraceIndex.value,
                                                                        field.TheTraceString.value);
    // A refused stroke leaves the loop below through `Stuck` instead of being retried.
    if (manner == Manner::ErrFirst && !anyLiftEndsIt) slipOff(rig, field);
    while (!field.traceWorkFinished()) traceStroke(rig, field);
}

}  // namespace gesture
