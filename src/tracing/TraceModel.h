// The geometry that a child traces: a text is a row of glyphs, a glyph a list of pen strokes, and a
// stroke a list of sample points. All are plain values; the y axis points up.
#pragma once

#include <vector>

#include "base/AARect.h"
#include "base/Geometry.h"

namespace zavedorovu::tracefield {

struct TracePoint {
    Vec2 position;  // in its glyph's own coordinates
    Vec2 tangent;   // not normalised

    Rect boundingBox() const { return {position, Size{}}; }
};

class TraceStroke {
public:
    const std::vector<TracePoint>& samplePoints() const { return points_; }
    const Rect& boundingBox() const { return box_; }

    void appendPoint(const TracePoint& point);
    void updateBoundingBox(const Rect& rect, bool reset);

private:
    std::vector<TracePoint> points_;
    Rect box_;
};

// The tight box holds the ink; the rough box is the character's cell.
class TraceGlyph {
public:
    const std::vector<TraceStroke>& strokes() const { return strokes_; }
    const AARect& tightBoundingBox() const { return tightBox_; }
    const AARect& roughBoundingBox() const { return roughBox_; }

    // Leaves the boxes as they are.
    void appendStroke(TraceStroke stroke) { strokes_.push_back(std::move(stroke)); }
    void refreshBoundingBox(const AARect& rough);
    void refreshTightBoundingBox();

private:
    std::vector<TraceStroke> strokes_;
    AARect tightBox_;
    AARect roughBox_;
};

class TraceString {
public:
    // From cell to cell, at whatever size the glyphs are.
    static constexpr float kGlyphGap = 40;

    std::size_t size() const { return glyphs_.size(); }
    auto begin() { return glyphs_.begin(); }
    auto end() { return glyphs_.end(); }
    auto begin() const { return glyphs_.begin(); }
    auto end() const { return glyphs_.end(); }
    TraceGlyph& at(std::size_t i) { return glyphs_.at(i); }
    const TraceGlyph& at(std::size_t i) const { return glyphs_.at(i); }
    TraceGlyph& operator[](std::size_t i) { return glyphs_[i]; }
    const TraceGlyph& operator[](std::size_t i) const { return glyphs_[i]; }
    const TraceGlyph& front() const { return glyphs_.front(); }
    const TraceGlyph& back() const { return glyphs_.back(); }

    void appendGlyph(TraceGlyph glyph) { glyphs_.push_back(std::move(glyph)); }
    void clear() { glyphs_.clear(); }
    // Lays the glyphs out from left to right. What follows is valid only after this.
    void refreshBoundingBox();

    // From the glyph's own coordinates to the text's, in which the others answer.
    Vec2 offsetForGlyphAt(std::size_t i) const { return offsets_.at(i); }
    Vec2 centerForGlyphAt(std::size_t i) const;
    Vec2 minPointForGlyphAt(std::size_t i) const;
    Vec2 maxPointForGlyphAt(std::size_t i) const;
    AARect tightBoundingBoxForGlyphAt(std::size_t i) const;
    AARect roughBoundingBoxForGlyphAt(std::size_t i) const;
    const AARect& tightBoundingBox() const { return tightBox_; }
    const AARect& roughBoundingBox() const { return roughBox_; }
    const AARect& boundingBox(bool tight) const { return tight ? tightBox_ : roughBox_; }

private:
    std::vector<TraceGlyph> glyphs_;
    std::vector<Vec2> offsets_;
    AARect tightBox_;
    AARect roughBox_;
};

}  // namespace zavedorovu::tracefield
