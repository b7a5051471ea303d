#include "tracing/TraceModelFactory.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <span>

#include "base/DarkMagicMath.h"
#include "base/Log.h"
#include "engine/TextStyle.h"
#include "tracing/TraceFieldDepot.h"

namespace zavedorovu::tracefield {
namespace {

constexpr float kSampleSpacing = 1.5f;
constexpr float kCellFontSize = 500;
// A letter is no wider than two ems, and its line is one em high or a little more.
constexpr float kLargestCell = 2 * kCellFontSize;
constexpr float kSmallestCellHeight = kCellFontSize / 2;
constexpr std::size_t kWindowLength = 4;
constexpr float kAnyScale = std::numeric_limits<float>::infinity();
constexpr float kLongestStep = 2;  // of the sample spacing

using KnotWindow = std::span<const TraceKnotPoint>;

// Samples the curve between the window's two inner knots, the first sample `gap` along it, and
// answers how far into the following curve the next sample lies.
float sampleSegment(KnotWindow window, Vec2 origin, float gap, TraceStroke& stroke) {
    const auto [p0, p1, p2, p3] =
        std::tuple(window[0].point(), window[1].point(), window[2].point(), window[3].point());
    const auto position = [&](float t) { return DarkMagicMath::CatmullRom(p0, p1, p2, p3, t); };
    const auto tangent = [&](float t) {
        return DarkMagicMath::CatmullRomTangential(p0, p1, p2, p3, t);
    };

    for (float t = 0;; gap = kSampleSpacing) {
        float next = t + gap / tangent(t).length();
        // Where the curve turns back on itself it slows to a stop, and a step by its speed would
        // leap over the turn, or even over the rest of the curve: it is halved until it goes no
        // farther than it should.
        if (!(next <= 1) && position(t).distance(p2) > gap) next = 1;
        while (next > t && position(next).distance(position(t)) > kLongestStep * gap) {
            next = t + (next - t) / 2;
        }
        // Knots absurdly far apart make steps too small for a float, and the walk would not end.
        const bool isStuck = gap > 0 && next == t;
        if (!(next <= 1) || isStuck) return std::max(gap - position(t).distance(p2), 0.0f);
        t = next;
        stroke.appendPoint({position(t) + origin, tangent(t)});
    }
}

// A broken font may measure a letter as anything. The strokes are centred in the cell, so the cell
// is then made as wide as they are.
float widthOfInk(const TraceKnotList& knots) {
    float halfWidth = 0;
    for (const TraceKnotPoint& knot : knots.knotPoints()) {
        if (!knot.isSeparator()) halfWidth = std::max(halfWidth, std::abs(knot.point().x));
    }
    return 2 * halfWidth;
}

void reportBrokenFontOnce(const std::string& text, Size cell) {
    static std::set<std::string> reported;
    if (!reported.insert(text).second) return;
    logWarning("{}: \"{}\" measures {} by {} at size {}; its strokes set its width instead",
               TraceFieldDepot::defaultFont(), text, cell.width, cell.height, kCellFontSize);
}

float scaleToFill(float length, float room) {
    return length > 0 ? room / length : kAnyScale;
}

TraceString scaledOnto(const TraceString& text, const Rect& box, float scale, const Rect& target) {
    return TraceModelFactory::transformedString(text, -box.origin, scale == kAnyScale ? 1 : scale,
                                                target.origin);
}

}  // namespace

TraceGlyph TraceModelFactory::glyphWithKnotList(const TraceKnotList& knots, const Rect& cell) {
    TraceGlyph glyph;
    TraceStroke stroke;
    float gap = 0;
    const auto liftPen = [&] {
        if (!stroke.samplePoints().empty()) glyph.appendStroke(std::exchange(stroke, {}));
        gap = 0;
    };

    const KnotWindow all = knots.knotPoints();
    for (std::size_t i = 0; i + kWindowLength <= all.size(); ++i) {
        const KnotWindow window = all.subspan(i, kWindowLength);
        if (std::ranges::any_of(window, &TraceKnotPoint::isSeparator)) {
            liftPen();
        } else {
            gap = sampleSegment(window, cell.size.middle(), gap, stroke);
        }
    }
    liftPen();
    glyph.refreshBoundingBox(cell);
    return glyph;
}

TraceGlyph TraceModelFactory::glyphWithString(const std::string& text) {
    const TraceKnotList knots = TraceFieldDepot::knotListForGlyphArchive(text);
    Size cell = measureText(text, {.font = TraceFieldDepot::defaultFont(), .size = kCellFontSize});
    const bool isSane = cell.width > 0 && cell.width <= kLargestCell &&
                        cell.height >= kSmallestCellHeight && cell.height <= kLargestCell;
    if (!isSane && !knots.knotPoints().empty()) {
        reportBrokenFontOnce(text, cell);
        cell = {widthOfInk(knots), kCellFontSize};
    }
    return glyphWithKnotList(knots, {Vec2{}, cell});
}

TraceString TraceModelFactory::stringWithString(const std::string& text) {
    TraceString result;
    for (const char byte : text) result.appendGlyph(glyphWithString({byte}));
    result.refreshBoundingBox();
    return result;
}

TraceString TraceModelFactory::transformedString(const TraceString& text, Vec2 translate,
                                                 float scale, Vec2 origin) {
    const auto mapped = [&](Vec2 position) { return scale * (position + translate) + origin; };
    TraceString result;
    for (const TraceGlyph& oldGlyph : text) {
        TraceGlyph glyph;
        for (const TraceStroke& oldStroke : oldGlyph.strokes()) {
            TraceStroke stroke;
            for (const TracePoint& point : oldStroke.samplePoints()) {
                stroke.appendPoint({mapped(point.position), scale * point.tangent});
            }
            glyph.appendStroke(std::move(stroke));
        }
        const Rect cell = oldGlyph.roughBoundingBox();
        glyph.refreshBoundingBox(AARect(mapped(cell.origin), cell.size * scale));
        result.appendGlyph(std::move(glyph));
    }
    result.refreshBoundingBox();
    return result;
}

TraceString TraceModelFactory::resizeStringVertically(const TraceString& text, AARect target,
                                                      bool useTightBox) {
    const Rect box = text.boundingBox(useTightBox);
    const Rect room = target;
    return scaledOnto(text, box, scaleToFill(box.size.height, room.size.height), room);
}

TraceString TraceModelFactory::resizeString(const TraceString& text, AARect target,
                                            bool useTightBox) {
    const Rect box = text.boundingBox(useTightBox);
    const Rect room = target;
    const float scale = std::min(scaleToFill(box.size.width, room.size.width),
                                 scaleToFill(box.size.height, room.size.height));
    return scaledOnto(text, box, scale, room);
}

}  // namespace zavedorovu::tracefield
