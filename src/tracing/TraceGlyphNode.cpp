#include "tracing/TraceGlyphNode.h"

#include "engine/Painter.h"

namespace zavedorovu::tracefield {
namespace {

using Line = std::vector<Vec2>;

constexpr float kStraightestCorner = 0.97f;  // the cosine of a turn of 14 degrees
constexpr float kUnseenBend = 0.15f;

// Cuts a line at its corners, where two round ends make a cleaner join than a mitre, and leaves out
// the samples that do not bend it: slivers of triangles are slow to draw.
std::vector<Line> smoothPieces(const Line& samples) {
    std::vector<Line> pieces{{samples.front()}};
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
        const Vec2 before = pieces.back().back();
        const Vec2 here = samples[i];
        const Vec2 after = samples[i + 1];
        if ((here - before).normalized().dot((after - here).normalized()) < kStraightestCorner) {
            pieces.back().push_back(here);
            pieces.push_back({here});
        } else if (std::abs((after - before).normalized().cross(here - before)) > kUnseenBend) {
            pieces.back().push_back(here);
        }
    }
    pieces.back().push_back(samples.back());
    return pieces;
}

}  // namespace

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
        Line line;
        for (; index < lineEnd; index.increment(text, 1)) {
            line.push_back(index.pointFor(text).position);
        }
        for (const Line& piece : smoothPieces(line)) drawSegments(piece, width, color);
    }
}

// Lines overlap at every corner and crossing, which would show as blotches in see-through ink.
void TraceGlyphNode::paint(Painter& painter) const {
    for (std::span<const Vertex> rest = vertices(); !rest.empty();) {
        const auto isOtherInk = [&](const Vertex& vertex) { return vertex.color != rest[0].color; };
        const std::size_t count = std::ranges::find_if(rest, isOtherInk) - rest.begin();
        painter.drawTrianglesAsOneCoat(*this, rest.first(count));
        rest = rest.subspan(count);
    }
}

}  // namespace zavedorovu::tracefield
