/*
 * Records draw commands and compares two recordings to find which pixels need drawing again.
 * Commands are matched from the back and then by position, and the bounds of those that differ are
 * merged into a short list of areas. Sheets are compared the same way, by recursion.
 */
#include "engine/draw/DrawList.h"

namespace {

constexpr std::size_t kMostAreas = 8;  // each is a pass over the list

// Images count as the same only with an equal pointer and revision, so new pixels in an old image
// show up. Vertices are compared by content, as their place in the list may shift.
bool drawsTheSame(const DrawList& listA, const DrawCommand& a, const DrawList& listB,
                  const DrawCommand& b) {
    const auto look = [](const DrawCommand& command) {
        return std::tie(command.bounds, command.toPixels, command.source, command.image,
                        command.imageRevision, command.color, command.brush, command.stencil,
                        command.density);
    };
    if (look(a) != look(b) || !std::ranges::equal(listA.verticesOf(a), listB.verticesOf(b))) {
        return false;
    }
    return a.sheet && b.sheet ? changedAreas(*a.sheet, *b.sheet).empty() : a.sheet == b.sheet;
}

// Keeps the areas apart and at most eight. A merged area has grown and may now touch others, so it
// is tested again until it meets none; each round removes one area, which ends the loop. When the
// list is full, it joins the area that grows least.
void include(std::vector<PixelRect>& areas, PixelRect area) {
    const auto overlaps = [&](const PixelRect& other) { return !area.within(other).isEmpty(); };
    const auto waste = [&](const PixelRect& other) {
        return area.united(other).area() - other.area();
    };
    while (true) {
        auto partner = std::ranges::find_if(areas, overlaps);
        if (partner == areas.end()) {
            if (areas.size() < kMostAreas) break;
            partner = std::ranges::min_element(areas, {}, waste);
        }
        area = area.united(*partner);
        areas.erase(partner);
    }
    areas.push_back(area);
}

}  // namespace

void DrawList::clear() {
    commands.clear();
    vertices.clear();
}

std::span<const MeshVertex> DrawList::verticesOf(const DrawCommand& command) const {
    return std::span(vertices).subspan(command.firstVertex, command.vertexCount);
}

void DrawList::fill(const PixelRect& pixels, Color color, StencilUse stencil) {
    if (pixels.isEmpty()) return;
    commands.push_back({.source = {pixels.left, pixels.bottom, pixels.width(), pixels.height()},
                        .color = color,
                        .stencil = stencil,
                        .clip = pixels,
                        .bounds = pixels});
}

std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& after) {
    const auto same = [&](const DrawCommand& a, const DrawCommand& b) {
        return drawsTheSame(before, a, after, b);
    };
    std::span old(before.commands);
    std::span now(after.commands);
    // Without this, one inserted command would shift all later ones out of step. From A, B, C to
    // A, X, B, C, the tail B, C goes and only X is left as changed.
    while (!old.empty() && !now.empty() && same(old.back(), now.back())) {
        old = old.first(old.size() - 1);
        now = now.first(now.size() - 1);
    }

    std::vector<PixelRect> areas;
    for (std::size_t i = 0; i < std::max(old.size(), now.size()); ++i) {
        if (i < old.size() && i < now.size() && same(old[i], now[i])) continue;
        if (i < old.size()) include(areas, old[i].bounds);
        if (i < now.size()) include(areas, now[i].bounds);
    }
    return areas;
}
