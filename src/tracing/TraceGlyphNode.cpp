/*
 * Draws one glyph as triangles and repaints it as the pen moves. Callbacks keep the glyph's bounds
 * current and discard the remembered drawing; a check in each frame compares the pen's cut and the
 * scale with that memory and rebuilds the strokes if either differs. Each style layer picks a
 * range of the cut, which is split into strokes and then into smooth pieces. Painting works on the
 * finished triangles and applies the fade to a copy, so sliding the text needs no rebuild.
 */
#include "tracing/TraceGlyphNode.h"

#include <algorithm>
#include <cmath>

#include "engine/Painter.h"

namespace zavedorovu::tracefield {
namespace {

using Line = std::vector<Vec2>;

constexpr float kStraightestCorner = 0.97f;  // the cosine of a turn of 14 degrees
constexpr float kUnseenBend = 0.15f;

// Cuts a line at its corners, where two round ends make a cleaner join than a mitre, and leaves out
// the samples that do not bend it: slivers of triangles are slow to draw.
std::vector<Line> smoothPieces(const Line& samples) {
    // `samples` must hold at least one point, as both ends of the line are always kept.
    std::vector<Line> pieces{{samples.front()}};
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
        const Vec2 before = pieces.back().back();
        const Vec2 here = samples[i];
        const Vec2 after = samples[i + 1];
        if ((here - before).normalized().dot((after - here).normalized()) < kStraightestCorner) {
            // The corner ends one piece and starts the next, so the two meet at the same point.
            pieces.back().push_back(here);
            // The cross product with a unit vector is the distance of `here` from the line between
            // its neighbours. With (0, 0), (5, 0.1) and (10, 0) it is 0.1, so the middle sample is
            // dropped. `before` is the last point kept, so slight bends in a row add up until one
            // is kept.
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
    // Neither the pen's index nor the scale gets a callback here, so changes to them are noticed
    // by this check.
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
    // Another text can have the same indices but other points, so comparing the cut alone would
    // miss the change.
    drawn.reset();
}

// Clipping lets one formula serve every glyph of the text. Once the pen is past this glyph, the
// three middle indices all become `glyphEnd` and the whole glyph counts as past; while the pen is
// still before it, they become `glyphBegin` and the whole glyph counts as future.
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
    // An empty `drawn` equals no pair, so a reset forces a redraw.
    if (drawn == std::pair(info, scale())) return;
    drawn.emplace(info, scale());

    clear();
    for (const TraceLineStyle& layer : TheStyle.value.lineStyles) {
        const auto [from, to] = info.rangeWithLineStyle(layer.type);
        // Dividing by the scale cancels the node's own scaling: a width of 144 at scale 0.5 is
        // drawn as 288 and shows as 144.
        drawTraceStringInRange(from, to, layer.width / scale(), layer.color);
    }
}

void TraceGlyphNode::drawTraceStringInRange(const TraceIndex& from, TraceIndex to, float width,
                                            Color color) {
    const TraceString& text = TheTraceString.value;
    for (TraceIndex index = TraceIndex(from).sanitize(text); index < to;) {
        // A sanitised index lies before the end of its own stroke, so each line gets at least one
        // sample, as `smoothPieces` requires.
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
    const std::vector<Vertex> faded = fadedAtTheEnds();
    const std::span<const Vertex> drawn = faded.empty() ? vertices() : faded;
    for (std::span<const Vertex> inks = vertices(); !inks.empty();) {
        // Runs are found in the unfaded colours, because fading gives neighbouring vertices
        // different alphas and would break one ink into many coats. The run's offset then selects
        // the same vertices in the faded copy.
        const auto isOtherInk = [&](const Vertex& vertex) { return vertex.color != inks[0].color; };
        const std::size_t count = std::ranges::find_if(inks, isOtherInk) - inks.begin();
        painter.drawTrianglesAsOneCoat(*this,
                                       drawn.subspan(inks.data() - vertices().data(), count));
        inks = inks.subspan(count);
    }
}

bool TraceGlyphNode::fadesAtAnEnd() const {
    const std::vector<Vertex> faded = fadedAtTheEnds();
    for (std::size_t i = 0; i < faded.size(); ++i) {
        // Compares the rounded alphas, so a fade too slight to change any of them does not count.
        if (faded[i].color.a < vertices()[i].color.a) return true;
    }
    return false;
}

// The further the text runs past a side, the more it fades towards it, so that it fades in and out
// smoothly as it slides.
std::vector<Vertex> TraceGlyphNode::fadedAtTheEnds() const {
    const float reach = TheStyle.value.fadedEnds;
    const Node* text = parent();
    if (reach <= 0 || !FadesWithin || !text) return {};
    const auto inView = [&](const Node& node, Vec2 point) {
        return FadesWithin->toLocal(node.toWorld(point));
    };
    const AARect& cells = TheTraceString.value.roughBoundingBox();
    const float width = FadesWithin->width();
    // Grows from 0 to 1 as the text's left end moves out of view: with a reach of 100 and 50
    // hidden, it is 0.5.
    const float left = std::clamp(-inView(*text, {cells.minX(), 0}).x / reach, 0.0f, 1.0f);
    const float right =
        std::clamp((inView(*text, {cells.maxX(), 0}).x - width) / reach, 0.0f, 1.0f);
    if (left == 0 && right == 0) return {};

    // Nothing between this glyph and the view turns, so x in the view is a sum of its own x and y.
    const Vec2 origin = inView(*this, {});
    const float perX = inView(*this, {1, 0}).x - origin.x;
    const float perY = inView(*this, {0, 1}).x - origin.x;
    const auto shown = [reach](float fromSide) {
        const float t = std::clamp(fromSide / reach, 0.0f, 1.0f);
        // Smoothstep: flat at both ends, so the fade starts and stops without a visible edge.
        return t * t * (3 - 2 * t);
    };
    std::vector<Vertex> faded(vertices().begin(), vertices().end());
    for (Vertex& vertex : faded) {
        const float x = origin.x + perX * vertex.position.x + perY * vertex.position.y;
        // At half strength on the left only, a vertex on that side keeps 0.5 of its alpha, one
        // half a reach inside keeps 0.75, and one a full reach inside keeps all.
        const float kept = (1 - left * (1 - shown(x))) * (1 - right * (1 - shown(width - x)));
        vertex.color.a = std::uint8_t(std::lround(float(vertex.color.a) * kept));
    }
    return faded;
}

}  // namespace zavedorovu::tracefield
