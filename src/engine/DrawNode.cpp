/*
 * Every shape is turned into triangles as it is added and kept in one list, which painting hands
 * over whole. Round shapes are made of plain quads whose texture coordinates run from the centre
 * outwards, so the corners lie beyond length 1 and do not show.
 */
#include "engine/DrawNode.h"

#include "engine/Painter.h"
#include "engine/draw/Projection.h"

namespace {
constexpr float kEdgeFade = 1;  // about what smoothing takes off an edge: thin lines would vanish
}  // namespace

void DrawNode::drawLine(Vec2 from, Vec2 to, Color color) {
    drawSegment(from, to, lineWidth_ / 2 + kEdgeFade, color);
}

void DrawNode::drawDot(Vec2 centre, float radius, Color color) {
    const auto corner = [&](Vec2 offset) {
        return Vertex{centre + offset * radius, color, offset};
    };
    addQuad(corner({-1, -1}), corner({1, -1}), corner({1, 1}), corner({-1, 1}));
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    // Equal ends give no direction to normalize, and the shape is then a circle anyway.
    if (from == to) return drawDot(from, radius, color);

    const Vec2 ahead = (to - from).normalized();
    const Vec2 side = ahead.perpendicular();
    const auto at = [&](Vec2 end, Vec2 offset) {
        return Vertex{end + offset * radius, color, offset};
    };
    // A half-square cap, the body and another cap. From 0,0 to 10,0 with radius 1 they span x from
    // -1 to 0, 0 to 10 and 10 to 11.
    addQuad(at(from, side - ahead), at(from, -side - ahead), at(from, -side), at(from, side));
    addQuad(at(from, side), at(from, -side), at(to, -side), at(to, side));
    addQuad(at(to, side), at(to, -side), at(to, ahead - side), at(to, ahead + side));
}

void DrawNode::drawSolidRect(const Rect& rect, Color color) {
    drawSolidPolygon(cornersOf(rect), color);
}

void DrawNode::drawSolidPolygon(std::span<const Vec2> corners, Color color) {
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3. Fewer than three draw
    // nothing.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (Vec2 corner : {corners[0], corners[i - 1], corners[i]}) {
            vertices_.push_back({corner, color});
        }
    }
}

void DrawNode::drawTriangles(std::span<const Vertex> vertices) {
    // An incomplete last triangle is dropped: of 8 vertices 6 are kept.
    const auto whole = vertices.first(vertices.size() - vertices.size() % 3);
    vertices_.insert(vertices_.end(), whole.begin(), whole.end());
}

void DrawNode::reserveMore(std::size_t vertexCount) {
    const std::size_t needed = vertices_.size() + vertexCount;
    // Growing at least twofold keeps many small calls from moving the whole list each time.
    if (needed > vertices_.capacity()) vertices_.reserve(std::max(needed, 2 * vertices_.size()));
}

void DrawNode::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void DrawNode::paint(Painter& painter) const {
    painter.drawTriangles(*this, vertices_);
}
