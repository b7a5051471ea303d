// Small hand-made models.
#pragma once

#include "tracing/TraceModel.h"

namespace shapes {

using namespace zavedorovu::tracefield;

// As far apart as the factory's own samples are found to be in ModelTest.cpp, so 100 samples span
// 148.5.
inline constexpr Vec2 kRight{1.5f, 0};
inline constexpr Vec2 kDown{0, -1.5f};

// From the origin, one sample at each step.
inline TraceStroke straight(int samples, Vec2 step = kRight) {
    TraceStroke stroke;
    for (int i = 0; i < samples; ++i) stroke.appendPoint({step * float(i), step});
    return stroke;
}

inline TraceGlyph glyphOf(std::vector<TraceStroke> strokes, Size cell = {100, 100}) {
    TraceGlyph glyph;
    for (TraceStroke& stroke : strokes) glyph.appendStroke(std::move(stroke));
    // The cell is passed in and not measured from the ink, which lets a glyph without strokes
    // still take up room in a text.
    glyph.refreshBoundingBox(AARect({}, cell));
    return glyph;
}

inline TraceString textOf(std::vector<TraceGlyph> glyphs) {
    TraceString text;
    for (TraceGlyph& glyph : glyphs) text.appendGlyph(std::move(glyph));
    text.refreshBoundingBox();
    return text;
}

}  // namespace shapes
