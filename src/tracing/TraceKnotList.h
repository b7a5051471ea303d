// The content of a knot file: the points through which a glyph's strokes pass, in tracing order.
// docs/formats/tracing.md describes the file.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "base/Geometry.h"

namespace zavedorovu::tracefield {

class TraceKnotPoint {
public:
    enum class TraceKnotPointType { Point, Separator };

    TraceKnotPoint(float x, float y, TraceKnotPointType type) : point_(x, y), type_(type) {}
    explicit TraceKnotPoint(const Json::Value& knot);

    // Throws std::domain_error for a name that is neither type's.
    static TraceKnotPointType createTypeWithString(const std::string& name);

    float x() const { return point_.x; }
    float y() const { return point_.y; }
    Vec2 point() const { return point_; }
    TraceKnotPointType type() const { return type_; }
    bool isSeparator() const { return type_ == TraceKnotPointType::Separator; }

private:
    Vec2 point_;
    TraceKnotPointType type_;
};

class TraceKnotList {
public:
    TraceKnotList() = default;
    explicit TraceKnotList(const Json::Value& array) { extend(array); }

    // A value that is no array holds no knots.
    void extend(const Json::Value& array);
    void extend(const TraceKnotList& other);
    void appendKnotPoint(const TraceKnotPoint& knot) { knots_.push_back(knot); }
    void clear() { knots_.clear(); }

    const std::vector<TraceKnotPoint>& knotPoints() const { return knots_; }

private:
    std::vector<TraceKnotPoint> knots_;
};

}  // namespace zavedorovu::tracefield
