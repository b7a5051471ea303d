/*
 * Boxes are built up from the sample points: a stroke widens its box as points arrive, a glyph
 * unites the boxes of its strokes, and a text unites those of its glyphs. The text's refresh also
 * works out the offsets that set its glyphs in a row. The getters for one glyph shift its own box
 * by that offset, so they depend on the layout having run.
 */
#include "tracing/TraceModel.h"

namespace zavedorovu::tracefield {
namespace {

AARect moved(const AARect& box, Vec2 offset) {
    const Rect rect = box;
    return AARect(rect.origin + offset, rect.size);
}

}  // namespace

void TraceStroke::appendPoint(const TracePoint& point) {
    // The first point replaces the default box, which would otherwise stay part of the union.
    // Emptiness is therefore tested before the point is stored.
    updateBoundingBox(point.boundingBox(), /*reset=*/points_.empty());
    points_.push_back(point);
}

void TraceStroke::updateBoundingBox(const Rect& rect, bool reset) {
    box_ = reset ? rect : box_.united(rect);
}

void TraceGlyph::refreshBoundingBox(const AARect& rough) {
    roughBox_ = rough;
    refreshTightBoundingBox();
}

void TraceGlyph::refreshTightBoundingBox() {
    if (strokes_.empty()) return;
    Rect ink = strokes_.front().boundingBox();
    for (const TraceStroke& stroke : strokes_) ink = ink.united(stroke.boundingBox());
    tightBox_ = ink;
}

void TraceString::refreshBoundingBox() {
    offsets_.clear();
    tightBox_ = glyphs_.empty() ? AARect::zero() : front().tightBoundingBox();
    roughBox_ = glyphs_.empty() ? AARect::zero() : front().roughBoundingBox();
    for (std::size_t i = 0; i < size(); ++i) {
        const float cellLeft = glyphs_[i].roughBoundingBox().minX();
        // This reads the offset that the round before appended, and the two unions below read this
        // one. If glyph 0 ends at x = 100 and the cell of glyph 1 starts at its own x = 10, the
        // offset is 100 + 40 - 10 = 130, which puts that cell's left edge at 140.
        offsets_.emplace_back(i == 0 ? 0 : maxPointForGlyphAt(i - 1).x + kGlyphGap - cellLeft, 0);
        tightBox_ = tightBox_.union_(tightBoundingBoxForGlyphAt(i));
        roughBox_ = roughBox_.union_(roughBoundingBoxForGlyphAt(i));
    }
}

Vec2 TraceString::centerForGlyphAt(std::size_t i) const {
    const AARect cell = roughBoundingBoxForGlyphAt(i);
    return {cell.midX(), cell.midY()};
}

Vec2 TraceString::minPointForGlyphAt(std::size_t i) const {
    const AARect cell = roughBoundingBoxForGlyphAt(i);
    return {cell.minX(), cell.minY()};
}

Vec2 TraceString::maxPointForGlyphAt(std::size_t i) const {
    const AARect cell = roughBoundingBoxForGlyphAt(i);
    return {cell.maxX(), cell.maxY()};
}

AARect TraceString::tightBoundingBoxForGlyphAt(std::size_t i) const {
    return moved(at(i).tightBoundingBox(), offsetForGlyphAt(i));
}

AARect TraceString::roughBoundingBoxForGlyphAt(std::size_t i) const {
    return moved(at(i).roughBoundingBox(), offsetForGlyphAt(i));
}

}  // namespace zavedorovu::tracefield
