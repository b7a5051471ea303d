/*
 * Lays a grid of knots over a rectangle of pixels, sends each knot through the warp and the
 * projection, and shades it by the tilt of the surface there. sheetMesh then sorts the grid's
 * cells by height and writes two triangles for each. Drawn in that order, higher parts of the
 * sheet cover lower ones.
 */
#include "engine/draw/SheetMesh.h"

#include <glm/geometric.hpp>

namespace {

constexpr int kColumns = 48;
constexpr int kRows = 32;
// A row of 48 cells has 49 knots, as the last cell needs a right edge.
constexpr int kStride = kColumns + 1;
constexpr float kEdgeOnBrightness = 0.7f;
constexpr float kBackBrightness = 0.93f;

struct Knot {
    MeshVertex vertex;
    float height;
};

glm::vec3 warped(const Painter::Warp& warp, Vec2 world) {
    const Vec3 point = warp(world);
    return {point.x, point.y, point.z};
}

Color shadeAt(const Painter::Warp& warp, Vec2 world) {
    const glm::vec3 point = warped(warp, world);
    // Steps of one unit along x and y give two tangents, whose cross product is the normal: (0, 0,
    // 1) where the sheet is not bent. It is not normalized, so a stretched sheet needs the clamp
    // below. A facing of 0.5 gives a brightness of 0.85, and -1 gives 0.93.
    const glm::vec3 normal = glm::cross(warped(warp, world + Vec2(1, 0)) - point,
                                        warped(warp, world + Vec2(0, 1)) - point);
    const float facing = std::clamp(normal.z, -1.0f, 1.0f);
    const float flatOn = facing > 0 ? 1 : kBackBrightness;
    const int level =
        int(std::lround(kOpaque * std::lerp(kEdgeOnBrightness, flatOn, std::abs(facing))));
    return {level, level, level};
}

std::vector<Knot> knotsOver(const PixelRect& pixels, const Viewport& viewport,
                            const Painter::Warp& warp) {
    const Rect area{pixels.left, pixels.bottom, pixels.width(), pixels.height()};
    const glm::mat4 projection = viewport.projection();
    std::vector<Knot> knots;
    knots.reserve(kStride * (kRows + 1));
    for (int row = 0; row <= kRows; ++row) {
        for (int column = 0; column <= kColumns; ++column) {
            const Vec2 pixel = area.at({float(column) / kColumns, float(row) / kRows});
            const Vec2 world = viewport.toWorld(pixel);
            const glm::vec3 point = warped(warp, world);
            const glm::vec4 seen = projection * glm::vec4(point, 1);
            const Vec2 texCoord{pixel.x / viewport.window.right, pixel.y / viewport.window.top};
            // w is kept in place of the projected depth, and the height for sorting is taken
            // before projection.
            knots.push_back({{{seen.x, seen.y, seen.w}, texCoord, shadeAt(warp, world)}, point.z});
        }
    }
    return knots;
}

}  // namespace

std::vector<MeshVertex> sheetMesh(const PixelRect& pixels, const Viewport& viewport,
                                  const Painter::Warp& warp) {
    const std::vector<Knot> knots = knotsOver(pixels, viewport, warp);
    std::vector<int> cells;  // each by its lower-left knot
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) cells.push_back(row * kStride + column);
    }
    // A cell counts as high as its lower-left knot. Cells of equal height, as in a flat sheet,
    // keep their grid order.
    std::ranges::stable_sort(cells, {}, [&](int cell) { return knots[cell].height; });

    std::vector<MeshVertex> mesh;
    // Two triangles, 0-1-50 and 0-50-49, share the diagonal from the lower left to the upper
    // right.
    const std::array corners{0, 1, kStride + 1, 0, kStride + 1, kStride};
    mesh.reserve(cells.size() * corners.size());
    for (int cell : cells) {
        for (int corner : corners) {
            mesh.push_back(knots[cell + corner].vertex);
        }
    }
    return mesh;
}
