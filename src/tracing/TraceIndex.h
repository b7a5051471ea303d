// Names one sample point of a text: where the child's pen is. `end()` stands after the last point
// and means that the work is finished. A sanitised index is either valid or that sentinel.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "tracing/TraceModel.h"

namespace zavedorovu::tracefield {

struct TraceIndex {
    using Counter = std::uint64_t;

    Counter WorldIndex = 0;  // 1 in the end sentinel
    Counter StringIndex = 0;
    Counter GlyphIndex = 0;
    Counter StrokeIndex = 0;
    Counter PointIndex = 0;

    // The counters are filled from the right.
    constexpr TraceIndex() = default;
    constexpr explicit TraceIndex(Counter point) : PointIndex(point) {}
    constexpr TraceIndex(Counter stroke, Counter point) : TraceIndex(0, stroke, point) {}
    constexpr TraceIndex(Counter glyph, Counter stroke, Counter point)
        : TraceIndex(0, glyph, stroke, point) {}
    constexpr TraceIndex(Counter string, Counter glyph, Counter stroke, Counter point)
        : TraceIndex(0, string, glyph, stroke, point) {}
    constexpr TraceIndex(Counter world, Counter string, Counter glyph, Counter stroke,
                         Counter point)
        : WorldIndex(world),
          StringIndex(string),
          GlyphIndex(glyph),
          StrokeIndex(stroke),
          PointIndex(point) {}

    static constexpr TraceIndex begin() { return {}; }
    static constexpr TraceIndex end() { return {1, 0, 0, 0, 0}; }

    constexpr auto operator<=>(const TraceIndex&) const = default;
    constexpr bool isEnd() const { return WorldIndex != 0; }

    // Moves forward by `count` points, passing over strokes and glyphs that have none.
    TraceIndex& increment(const TraceString& text, Counter count);
    TraceIndex& sanitize(const TraceString& text);

    // Sanitised. An end is the first point after the glyph or stroke.
    TraceIndex indexForGlyphBegin(const TraceString& text) const;
    TraceIndex indexForGlyphEnd(const TraceString& text) const;
    TraceIndex indexForStrokeBegin(const TraceString& text) const;
    TraceIndex indexForStrokeEnd(const TraceString& text) const;

    // These throw std::out_of_range unless the index is valid for what is given.
    const TracePoint& pointFor(const TraceString& text) const;
    const TracePoint& pointFor(const TraceGlyph& glyph) const;
    const TracePoint& pointFor(const TraceStroke& stroke) const;

    // `high` wins when the bounds are crossed.
    TraceIndex clip(const TraceIndex& low, TraceIndex high) const;

    std::string __repr__() const;
};

}  // namespace zavedorovu::tracefield
