/*
 * Moves an index through a text and looks up the sample it names. Everything rests on `increment`,
 * which carries over from points to strokes to glyphs and ends in the sentinel; a step of zero is
 * how an index is sanitised. The counters compare from the outermost inwards, so range checks and
 * clipping are plain comparisons.
 */
#include "tracing/TraceIndex.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace zavedorovu::tracefield {
namespace {

void requireValid(bool isValid, const TraceIndex& index) {
    if (!isValid) throw std::out_of_range("TraceIndex::PointFor: no point at " + index.__repr__());
}

}  // namespace

TraceIndex& TraceIndex::increment(const TraceString& text, Counter count) {
    while (!isEnd()) {
        // A text is a single string, so any other string index, like a glyph past the last, means
        // the end.
        if (StringIndex != 0 || GlyphIndex >= text.size()) return *this = end();
        const auto& strokes = text[GlyphIndex].strokes();
        if (StrokeIndex >= strokes.size()) {
            *this = {GlyphIndex + 1, 0, 0};
            continue;
        }
        const Counter length = strokes[StrokeIndex].samplePoints().size();
        // The `min` keeps the unsigned subtraction from wrapping when the point lies past its
        // stroke.
        const Counter remaining = length - std::min(PointIndex, length);
        if (count < remaining) {
            PointIndex += count;
            break;
        }
        // From point 8 of a 10-point stroke, a count of 3 uses up 2 here and lands on point 1 of
        // the next stroke, if that is long enough.
        count -= remaining;
        *this = {GlyphIndex, StrokeIndex + 1, 0};
    }
    return *this;
}

TraceIndex& TraceIndex::sanitize(const TraceString& text) {
    if (!isEnd()) return increment(text, 0);
    // Asking the sentinel for a glyph's or stroke's end has raised one of these counters; zeroing
    // them makes it equal `end()` again.
    return *this = {WorldIndex, 0, 0, 0, PointIndex};
}

TraceIndex TraceIndex::indexForGlyphBegin(const TraceString& text) const {
    return TraceIndex(WorldIndex, StringIndex, GlyphIndex, 0, 0).sanitize(text);
}

TraceIndex TraceIndex::indexForGlyphEnd(const TraceString& text) const {
    return TraceIndex(WorldIndex, StringIndex, GlyphIndex + 1, 0, 0).sanitize(text);
}

TraceIndex TraceIndex::indexForStrokeBegin(const TraceString& text) const {
    return TraceIndex(WorldIndex, StringIndex, GlyphIndex, StrokeIndex, 0).sanitize(text);
}

TraceIndex TraceIndex::indexForStrokeEnd(const TraceString& text) const {
    return TraceIndex(WorldIndex, StringIndex, GlyphIndex, StrokeIndex + 1, 0).sanitize(text);
}

const TracePoint& TraceIndex::pointFor(const TraceString& text) const {
    // Any nonzero world or string counter also fails this comparison, so the sentinel throws. Each
    // overload checks its own level before it subscripts.
    requireValid(*this < TraceIndex(text.size(), 0, 0), *this);
    return TraceIndex(StrokeIndex, PointIndex).pointFor(text[GlyphIndex]);
}

const TracePoint& TraceIndex::pointFor(const TraceGlyph& glyph) const {
    requireValid(*this < TraceIndex(glyph.strokes().size(), 0), *this);
    return TraceIndex(PointIndex).pointFor(glyph.strokes()[StrokeIndex]);
}

const TracePoint& TraceIndex::pointFor(const TraceStroke& stroke) const {
    requireValid(*this < TraceIndex(stroke.samplePoints().size()), *this);
    return stroke.samplePoints()[PointIndex];
}

TraceIndex TraceIndex::clip(const TraceIndex& low, TraceIndex high) const {
    return std::min(std::max(low, *this), high);
}

std::string TraceIndex::__repr__() const {
    return fmt::format(
        "zavedorovu::TraceIndex(WorldIndex: {}, StringIndex: {}, GlyphIndex: {}, StrokeIndex: {}, "
        "PointIndex: {})",
        WorldIndex, StringIndex, GlyphIndex, StrokeIndex, PointIndex);
}

}  // namespace zavedorovu::tracefield
