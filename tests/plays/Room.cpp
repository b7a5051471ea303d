#include "plays/Room.h"

#include <set>

#include "engine/Scene.h"
#include "rig/Search.h"

namespace {

constexpr float kTolerance = 4;  // design units: soft edges and rounding

bool holds(const Rect& outer, const Rect& inner) {
    return outer.minX() <= inner.minX() && inner.maxX() <= outer.maxX() &&
           outer.minY() <= inner.minY() && inner.maxY() <= outer.maxY();
}

float areaOf(const Rect& box) {
    return isEmpty(box) ? 0 : box.size.width * box.size.height;
}

std::string placeOf(const Rect& box) {
    return fmt::format(", at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in a window of {:.0f} x {:.0f}",
                       box.minX(), box.minY(), box.maxX(), box.maxY(), winSize().width,
                       winSize().height);
}

// Of a box within the window, the side that it lies nearest to and how far from it.
std::pair<std::string_view, float> nearestSide(const Rect& box) {
    const Size window = winSize();
    std::pair<std::string_view, float> nearest{"left", box.minX()};
    for (const auto& side : {std::pair<std::string_view, float>{"right", window.width - box.maxX()},
                             {"lower", box.minY()},
                             {"upper", window.height - box.maxY()}}) {
        if (side.second < nearest.second) nearest = side;
    }
    return nearest;
}

// Of the window's area: a piece that takes touches over more is a surface to draw or drop on, as a
// tracing field that hears a stroke beyond its paper, and not what a child picks up or taps.
constexpr float kSurface = 0.5f;

bool isSurface(Node& node) {
    const Size window = winSize();
    return takesTouches(node) &&
           areaOf(visiblePartOf(node)) > kSurface * window.width * window.height;
}

bool liesInAFaultyPiece(const Node& node, const std::set<const Node*>& faulty) {
    for (const Node* up = node.parent(); up; up = up->parent()) {
        if (faulty.contains(up)) return true;
    }
    return false;
}

}  // namespace

std::vector<Finding> nearTheSides(float pixelsPerUnit, const Painting* painted) {
    std::optional<Painting> own;
    const Painting& painting = painted ? *painted : own.emplace();
    const Rect window({}, winSize());
    const Rect inner = window.grown(-kLeastSideMargin / pixelsPerUnit);
    std::vector<Finding> findings;
    std::set<const Node*> faulty;  // a piece's own text is not found at fault again
    for (Node* node : nodesToSee()) {
        if (isScreenWide(*node) || isSurface(*node) || liesInAFaultyPiece(*node, faulty)) continue;
        // A sprite's picture is decoded to find its pixels only where its box comes near a side.
        Rect box = drawnSeenPartOf(*node, painting, /*byPixels=*/false);
        if (isEmpty(box) || holds(inner, box)) continue;
        box = drawnSeenPartOf(*node, painting, /*byPixels=*/true);
        // What lies beyond the window's edges is the edges' to find.
        if (isEmpty(box) || holds(inner, box) || !holds(window.grown(kTolerance), box)) continue;
        const auto [side, away] = nearestSide(box);
        faulty.insert(node);
        findings.push_back({classAndName(*node), describe(*node), kNearTheSide,
                            fmt::format(": {:.0f} pixels from the {} side, short of {:.0f}{}",
                                        std::max(away, 0.0f) * pixelsPerUnit, side,
                                        kLeastSideMargin, placeOf(box))});
    }
    return findings;
}
