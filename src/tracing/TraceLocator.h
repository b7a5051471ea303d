// Judges a finger against a stroke. Indices are sanitised ones, and the finger is given in the own
// coordinates of the glyph that the index names.
#pragma once

#include "tracing/TraceIndex.h"

namespace zavedorovu::tracefield {

struct TraceLocator {
    // The point nearest to the finger within a short walk along the rest of the stroke, or the end
    // sentinel when none of them is near.
    static TraceIndex bestIndexByFinger(TraceIndex index, const TraceString& text, Vec2 finger);

    // These two throw std::out_of_range for the end sentinel.

    // Whether the finger is off the point at `index`.
    static bool isBadFinger(TraceIndex index, const TraceString& text, Vec2 finger);
    // Whether so little is left of the stroke that it counts as done.
    static bool isItGoodDayToAdvanceStroke(TraceIndex index, const TraceString& text);
};

}  // namespace zavedorovu::tracefield
