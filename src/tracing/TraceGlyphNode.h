// Draws one glyph of a text, in the glyph's own coordinates: it cuts the glyph at the pen and
// paints the ranges with the style's layers.
#pragma once

#include <optional>
#include <utility>

#include "base/Chain.h"
#include "toolkit/ZaveDorovuDrawNode.h"
#include "tracing/TraceFieldStyle.h"
#include "tracing/TraceIndex.h"

namespace zavedorovu::tracefield {

// The five indices that cut a glyph.
struct TraceGlyphDrawInfo {
    TraceIndex glyphBegin;
    TraceIndex strokeBegin;
    TraceIndex current;
    TraceIndex strokeEnd;
    TraceIndex glyphEnd;

    bool operator==(const TraceGlyphDrawInfo&) const = default;
    // Half open; empty for a type that is none of the four.
    std::pair<TraceIndex, TraceIndex> rangeWithLineStyle(TraceLineStyle::Type type) const;
};

class TraceGlyphNode : public ZaveDorovuDrawNode {
public:
    void init();

    TraceIndex clipIndex(const TraceIndex& index) const { return index.clip(glyphBegin, glyphEnd); }
    // One line for each stroke that the half-open range touches.
    void drawTraceStringInRange(const TraceIndex& from, TraceIndex to, float width, Color color);
    void paint(Painter& painter) const override;
    // Whether the glyph lies where the text fades towards a side that cuts it, as it slides in or
    // out of the view.
    bool fadesAtAnEnd() const;

    Chain<TraceString> TheTraceString;
    Chain<TraceIndex> NodeGlyph;  // the first point of the glyph to draw
    Chain<TraceIndex> TheTraceIndex;
    Chain<TraceFieldStyle> TheStyle;
    // The view whose sides cut the text, for the style's faded ends; the glyph lies within it.
    const Node* FadesWithin = nullptr;

protected:
    void onEnter() override { redrawIfChanged(); }

private:
    void clearInternals();
    void findGlyph();
    TraceGlyphDrawInfo drawInfo() const;
    void redrawIfChanged();
    // What is drawn, faded towards the sides of `FadesWithin` that cut the text; empty where
    // nothing fades.
    std::vector<Vertex> fadedAtTheEnds() const;

    TraceIndex glyphBegin;
    TraceIndex glyphEnd;
    // The cut and the scale of what is drawn, so that only the glyph under the pen is drawn again.
    std::optional<std::pair<TraceGlyphDrawInfo, float>> drawn;
};

}  // namespace zavedorovu::tracefield
