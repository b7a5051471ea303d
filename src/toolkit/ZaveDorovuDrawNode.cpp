#include "toolkit/ZaveDorovuDrawNode.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t kQuadVertices = 6;
constexpr float kSharpestTurn = 1e-6f;

// From the path to the stroke's left edge, in half widths. A path that turns right back has no
// mitre, so the stroke is cut off square there.
Vec2 edgeOffset(Vec2 before, Vec2 point, Vec2 after) {
    const Vec2 incoming = (point - before).perpendicular().normalized();
    const Vec2 outgoing = (after - point).perpendicular().normalized();
    const float straightness = incoming.dot(outgoing) + 1;
    return straightness < kSharpestTurn ? incoming : (incoming + outgoing) / straightness;
}

}  // namespace

// A vertex has its offset from the path as its texture coordinate, which rounds the square caps.
void ZaveDorovuDrawNode::drawSegments(std::span<const Vec2> points, float width, Color color) {
    if (points.empty()) return;
    std::vector<Vec2> path;
    std::ranges::unique_copy(points, std::back_inserter(path));
    const std::size_t last = path.size() - 1;

    const auto offsetAt = [&](std::size_t i) {
        return edgeOffset(path[i == 0 ? 0 : i - 1], path[i], path[std::min(i + 1, last)]);
    };
    const auto vertex = [&](Vec2 point, Vec2 offset) {
        return Vertex{point + offset * (width / 2), color, offset};
    };
    const auto drawQuad = [&](Vertex from, Vertex via, Vertex otherVia, Vertex to) {
        drawTriangles(std::array{from, via, to, from, otherVia, to});
    };
    const auto drawCap = [&](Vec2 end, Vec2 side, Vec2 outward) {
        drawQuad(vertex(end, outward - side), vertex(end, -side), vertex(end, outward + side),
                 vertex(end, side));
    };

    reserveMore((path.size() + 1) * kQuadVertices);
    Vec2 side = offsetAt(0);
    drawCap(path.front(), side, side.perpendicular());
    for (std::size_t i = 0; i < last; ++i) {
        const Vec2 nextSide = offsetAt(i + 1);
        drawQuad(vertex(path[i], -side), vertex(path[i + 1], -nextSide), vertex(path[i], side),
                 vertex(path[i + 1], nextSide));
        side = nextSide;
    }
    drawCap(path.back(), side, -side.perpendicular());
}
