// Turns knots into sampled glyphs and texts into laid-out models, and scales models into boxes.
#pragma once

#include <string>

#include "tracing/TraceKnotList.h"
#include "tracing/TraceModel.h"

namespace zavedorovu::tracefield {

struct TraceModelFactory {
    // Knots are measured from the middle of a cell of that size at the origin.
    static TraceGlyph glyphWithKnotList(const TraceKnotList& knots, const Rect& cell);
    // Without a knot file the glyph has its cell but no strokes.
    static TraceGlyph glyphWithString(const std::string& text);
    // One glyph for each byte.
    static TraceString stringWithString(const std::string& text);

    // Maps every position p to scale * (p + translate) + origin, and lays the glyphs out anew.
    static TraceString transformedString(const TraceString& text, Vec2 translate, float scale,
                                         Vec2 origin);
    // Both put the text's lower-left corner on the target's. A text without extent keeps its size.
    static TraceString resizeStringVertically(const TraceString& text, AARect target,
                                              bool useTightBox);
    static TraceString resizeString(const TraceString& text, AARect target, bool useTightBox);
};

}  // namespace zavedorovu::tracefield
