#include "tracing/TraceGlyphNode.h"

#include "engine/Painter.h"

namespace zavedorovu::tracefield {

std::pair<TraceIndex, TraceIndex> TraceGlyphDrawInfo::rangeWithLineStyle(
    TraceLineStyle::Type type) const {
    switch (type) {
        case TraceLineStyle::FutureStrokes:
            return {strokeEnd, glyphEnd};
        case TraceLineStyle::PastStrokes:
            return {glyphBegin, strokeBegin};
        case TraceLineStyle::CurrentRemainder:
            return {current, strokeEnd};
        case TraceLineStyle::CurrentTraced:
            return {strokeBegin, current};
    }
    return {};
}

void TraceGlyphNode::init() {
    clearInternals();
    everyFrame([this](Seconds) { redrawIfChanged(); });
}

void TraceGlyphNode::clearInternals() {
    NodeGlyph.callback = [this](const TraceIndex&) { findGlyph(); };
    TheTraceString.callback = [this](const TraceString&) { findGlyph(); };
    TheStyle.callback = [this](const TraceFieldStyle&) { drawn.reset(); };
}

void TraceGlyphNode::findGlyph() {
    glyphBegin = NodeGlyph.value.indexForGlyphBegin(TheTraceString.value);
    glyphEnd = NodeGlyph.value.indexForGlyphEnd(TheTraceString.value);
    drawn.reset();
}

TraceGlyphDrawInfo TraceGlyphNode::drawInfo() const {
    const TraceIndex& pen = TheTraceIndex.value;
    return {.glyphBegin = glyphBegin,
            .strokeBegin = clipIndex(pen.indexForStrokeBegin(TheTraceString.value)),
            .current = clipIndex(pen),
            .strokeEnd = clipIndex(pen.indexForStrokeEnd(TheTraceString.value)),
            .glyphEnd = glyphEnd};
}

void TraceGlyphNode::redrawIfChanged() {
    const TraceGlyphDrawInfo info = drawInfo();
    if (drawn == std::pair(info, scale())) return;
    drawn.emplace(info, scale());

    clear();
    for (const TraceLineStyle& layer : TheStyle.value.lineStyles) {
        const auto [from, to] = info.rangeWithLineStyle(layer.type);
        drawTraceStringInRange(from, to, layer.width / scale(), layer.color);
    }
}

void TraceGlyphNode::drawTraceStringInRange(const TraceIndex& from, TraceIndex to, float width,
                                            Color color) {
    const TraceString& text = TheTraceString.value;
    for (TraceIndex index = TraceIndex(from).sanitize(text); index < to;) {
        const TraceIndex lineEnd = std::min(index.indexForStrokeEnd(text), to);
        std::vector<Vec2> line;
        for (; index < lineEnd; index.increment(text, 1)) {
            line.push_back(index.pointFor(text).position);
        }
        drawSegments(line, width, color);
    }
}

// A wide line folds over itself at every corner, which would show as blotches in see-through ink.
void TraceGlyphNode::paint(Painter& painter) const {
    for (std::span<const Vertex> rest = vertices(); !rest.empty();) {
        const auto isOtherInk = [&](const Vertex& vertex) { return vertex.color != rest[0].color; };
        const std::size_t count = std::ranges::find_if(rest, isOtherInk) - rest.begin();
        painter.drawTrianglesAsOneCoat(*this, rest.first(count));
        rest = rest.subspan(count);
    }
}

}  // namespace zavedorovu::tracefield
