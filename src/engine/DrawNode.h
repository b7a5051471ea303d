// A node that keeps coloured shapes, in its own space, until it is cleared.
#pragma once

#include <span>
#include <vector>

#include "engine/Node.h"
#include "engine/Vertex.h"

class DrawNode : public Node {
public:
    explicit DrawNode(float lineWidth = 2) : lineWidth_(lineWidth) {}

    void clear() { vertices_.clear(); }

    // As wide as the line width.
    void drawLine(Vec2 from, Vec2 to, Color color);

    // A filled circle.
    void drawDot(Vec2 centre, float radius, Color color);
    // A line with round ends, `radius` thick on either side.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    void drawSolidRect(const Rect& rect, Color color);
    // The polygon must be convex.
    void drawSolidPolygon(std::span<const Vec2> corners, Color color);

    // Three vertices to a triangle. A point shows where its texture coordinate is no longer than 1,
    // which is how ends are rounded.
    void drawTriangles(std::span<const Vertex> vertices);
    void reserveMore(std::size_t vertexCount);
    const std::vector<Vertex>& vertices() const { return vertices_; }

    void paint(Painter& painter) const override;

private:
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    std::vector<Vertex> vertices_;
    float lineWidth_;
};
