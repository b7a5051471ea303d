#include "plays/Room.h"

#include <cmath>
#include <set>

#include "engine/Scene.h"
#include "rig/Search.h"
#include "toolkit/touch/Draggable.h"

namespace {

constexpr float kTolerance = 4;  // design units: soft edges and rounding
// Of the smaller of two pieces: more, and one lies over the other.
constexpr float kMostCover = 0.2f;

// The window shape at which the lengths of a finger are given. The design is 1800 high at every
// shape, so that a length in its units is as long at every shape beside the window's height, and
// what the game node holds is drawn smallest at this one, where the game is scaled to its width.
constexpr WindowShape kFingerShape{1024, 768};

// In the design's units.
float fingerLength(float pixelsAtFingerShape) {
    return pixelsAtFingerShape * winSize().height / float(kFingerShape.height);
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

// The gap between two boxes, along the axis on which they lie apart; below 0 where they overlap.
float gapBetween(const Rect& a, const Rect& b) {
    const float across = std::max(a.minX() - b.maxX(), b.minX() - a.maxX());
    const float down = std::max(a.minY() - b.maxY(), b.minY() - a.maxY());
    return std::max(across, down);
}

// Of the window's area: a piece that takes touches over more is a surface to draw or drop on, as a
// tracing field that hears a stroke beyond its paper, and not what a child picks up or taps.
constexpr float kSurface = 0.5f;

bool isSurface(Node& node) {
    const Size window = winSize();
    return takesTouches(node) &&
           areaOf(visiblePartOf(node)) > kSurface * window.width * window.height;
}

// The finding of a box that stands nearer to the nearest of the window's sides than the margin.
Finding nearTheSide(Node& node, const Rect& box, float pixelsPerUnit) {
    const auto [side, away] = nearestSide(box);
    // Rounded down to a tenth, so that 15.8 pixels never reads as the 16 it falls short of.
    const float pixels = std::floor(std::max(away, 0.0f) * pixelsPerUnit * 10) / 10;
    return {classAndName(node), describe(node), kNearTheSide,
            fmt::format(": {:.3g} pixels from the {} side, short of {:.0f}{}", pixels, side,
                        kLeastSideMargin, placeOf(box))};
}

// What a part of the frame draws, by its pictures' pixels that show: itself and all it holds.
Rect drawnByAllOf(Node& part, const Painting& painting) {
    std::optional<Rect> drawn;
    for (Node* node : visibleNodes(&part)) {
        if (!isShown(*node)) continue;
        const std::optional<Rect> reach = painting.reachOf(*node, /*byPixels=*/true);
        const std::optional<Rect> clip = reach ? clipAbove(*node) : std::nullopt;
        const Rect shown = reach && clip ? reach->overlap(*clip) : reach.value_or(Rect());
        if (!isEmpty(shown)) drawn = drawn ? drawn->united(shown) : shown;
    }
    return drawn.value_or(Rect());
}

bool liesInAFaultyPiece(const Node& node, const std::set<const Node*>& faulty) {
    for (const Node* up = node.parent(); up; up = up->parent()) {
        if (faulty.contains(up)) return true;
    }
    return false;
}

}  // namespace

float leastTouchSize() {
    return fingerLength(kLeastTouchPixels);
}

float leastTouchGap() {
    return fingerLength(kLeastTouchGapPixels);
}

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
        if (isEmpty(box) || holds(inner, box)) continue;
        // What lies beyond the window's edges is the edges' to find, and so are the texts on it,
        // as the letter of a ball that falls out.
        if (!holds(window.grown(kTolerance), box)) {
            faulty.insert(node);
            continue;
        }
        faulty.insert(node);
        findings.push_back(nearTheSide(*node, box, pixelsPerUnit));
    }
    return findings;
}

std::vector<Finding> frameNearTheSides(float pixelsPerUnit, const Painting* painted) {
    std::optional<Painting> own;
    const Painting& painting = painted ? *painted : own.emplace();
    const Rect inner = Rect({}, winSize()).grown(-kLeastSideMargin / pixelsPerUnit);
    std::vector<Finding> findings;
    for (Node* node : visibleNodes()) {
        if (!isFrame(*node) || !isShown(*node)) continue;
        const Rect box = drawnByAllOf(*node, painting);
        if (!isEmpty(box) && !holds(inner, box))
            findings.push_back(nearTheSide(*node, box, pixelsPerUnit));
    }
    return findings;
}

namespace {

// The box that takes the touch as the clips show it: a piece drawn smaller than a finger may take
// touches over a larger area around it.
Rect touchPartOf(Node& node) {
    const Rect seen = visiblePartOf(node);
    const auto* drag = node.component<Draggable>(Draggable::kName);
    if (!drag || !drag->rules.touchArea || isEmpty(seen)) return seen;
    return seen.united(drag->touchBox());
}

}  // namespace

std::vector<Finding> smallToTouch(float pixelsPerUnit) {
    const float least = leastTouchSize();
    const Rect window({}, winSize());
    std::vector<Finding> findings;
    for (Node* node : nodesToReach()) {
        if (!takesTouches(*node) || isSurface(*node)) continue;
        // What lies beyond the window's edges is the edges' to find.
        const Rect box = touchPartOf(*node);
        if (isEmpty(box) || !holds(window.grown(kTolerance), box) ||
            (box.size.width + kTolerance >= least && box.size.height + kTolerance >= least))
            continue;
        findings.push_back(
            {classAndName(*node), describe(*node), kSmallToTouch,
             fmt::format(": {:.0f} by {:.0f} pixels, short of {:.0f} by {:.0f} ({:.0f} at {}){}",
                         box.size.width * pixelsPerUnit, box.size.height * pixelsPerUnit,
                         least * pixelsPerUnit, least * pixelsPerUnit, kLeastTouchPixels,
                         shapeName(kFingerShape), placeOf(box))});
    }
    return findings;
}

std::vector<Finding> crowdedPieces(float pixelsPerUnit, const Painting* painted) {
    std::optional<Painting> own;
    const Painting& painting = painted ? *painted : own.emplace();
    const float least = leastTouchGap();
    const GameDimming dimming(&painting);
    const Rect window({}, winSize());
    std::vector<Node*> pieces;
    std::vector<Rect> boxes;
    for (Node* node : nodesToReach()) {
        if (!takesTouches(*node) || isSurface(*node) || dimming.liesOver(*node)) continue;
        const Rect box = visiblePartOf(*node);
        if (isEmpty(box) || isEmpty(box.overlap(window))) continue;
        pieces.push_back(node);
        boxes.push_back(box);
    }
    DrawnParts drawnParts(pieces, painting);
    std::vector<Finding> findings;
    for (std::size_t one = 0; one < pieces.size(); ++one) {
        for (std::size_t other = one + 1; other < pieces.size(); ++other) {
            if (gapBetween(boxes[one], boxes[other]) >= least ||
                isWithin(*pieces[one], *pieces[other]) || isWithin(*pieces[other], *pieces[one]))
                continue;
            const Rect& a = drawnParts.of(one);
            const Rect& b = drawnParts.of(other);
            if (isEmpty(a) || isEmpty(b)) continue;
            const float gap = gapBetween(a, b);
            if (gap >= least) continue;
            if (areaOf(a.overlap(b)) > kMostCover * std::min(areaOf(a), areaOf(b))) continue;
            Finding finding{classAndName(*pieces[other]), describe(*pieces[other]), kCrowded,
                            fmt::format(": {} {:.0f} pixels from {}, short of {:.0f}{}",
                                        gap < 0 ? "it overlaps it by" : "it stands",
                                        std::abs(gap) * pixelsPerUnit, describe(*pieces[one]),
                                        least * pixelsPerUnit, placeOf(b))};
            finding.over = classAndName(*pieces[one]);
            findings.push_back(std::move(finding));
        }
    }
    return findings;
}
