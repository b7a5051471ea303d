// How a trace field fits its text and draws its strokes:
//
//     using enum TraceLineStyle::Type;
//     field->TheStyle.update({.lineStyles = {{FutureStrokes, 80, kChalk},
//                                            {PastStrokes, 80, kInk}}});
#pragma once

#include <vector>

#include "base/Color.h"

namespace zavedorovu::tracefield {

// One layer of drawing: a line along one range of a glyph.
struct TraceLineStyle {
    enum Type : int {
        FutureStrokes,
        PastStrokes,
        CurrentRemainder,  // of the stroke being traced, from the pen on
        CurrentTraced,
    };

    Type type = FutureStrokes;
    float width = 0;
    Color color;
};

// Ink on paper, with a thin guide line along what is left of the current stroke.
struct GuidedPen {
    float width = 0;
    Color coming;   // the later strokes
    Color current;  // what is left of this one
    Color ink;
    float guideWidth = 0;
    Color guide;
};

struct TraceFieldStyle {
    // What the games use.
    static constexpr float kUsualPadding = 130;

    // Fits the text to the field's height and slides to the current glyph, in place of fitting it
    // whole.
    bool scrollable = false;
    // Taken from the width and the height of the default background's box; unused without it.
    float padding = 0;
    // Later layers lie over earlier ones.
    std::vector<TraceLineStyle> lineStyles;
    // A scrollable text too wide for the field is made smaller, down to this share of the size that
    // fills the field's height, so that it shows whole, a cursor's reach from the field's sides;
    // only a text wider still slides. At 1 it never shrinks.
    float leastFitShare = 1;
    // How far in from a side of the field a scrolled text fades out where that side cuts it, so
    // that its cut end does not read as a word of its own; 0 for a hard cut.
    float fadedEnds = 0;

    // What a new field starts with: brown strokes, the current one lighter, worn pale down their
    // middle as they are traced.
    static TraceFieldStyle defaultStyle();
    static TraceFieldStyle guided(const GuidedPen& pen);
};

}  // namespace zavedorovu::tracefield
