#include "toolkit/Reach.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Stage.h"
#include "toolkit/GameFrame.h"
#include "toolkit/ProgressIndicator.h"
#include "toolkit/ZaveDorovuBackButton.h"

namespace {

constexpr float kAnchorMargin = 50;  // in the world: about a finger's width
constexpr float kStillInReach = 5;   // in the world: nearer than this, a piece is left alone

// The window below `top` (from its lower edge), less the margin, in the world.
Rect reachableWindow(float top) {
    const Size window = winSize();
    return Rect{{}, {window.width, top}}.overlap(Rect{{}, window}.grown(-windowMarginInWorld()));
}

Rect inNode(const Node& node, const Rect& world) {
    const Vec2 low = node.toLocal(world.origin), high = node.toLocal(world.at(Anchor::TopRight));
    return {low, {high.x - low.x, high.y - low.y}};
}

void findWorldCovers(const Node& node, std::vector<Rect>& covers) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const ZaveDorovuBackButton*>(&node) ||
        dynamic_cast<const ProgressIndicator*>(&node)) {
        covers.push_back(node.worldBox());
        return;
    }
    for (const Ref<Node>& child : node.children()) findWorldCovers(*child, covers);
}

std::vector<Rect> worldCoversOf(const Node& node) {
    const Node* root = &node;
    while (root->parent()) root = root->parent();
    std::vector<Rect> covers;
    findWorldCovers(*root, covers);
    return covers;
}

// The least move of the span from `low` to `high` into the span from `from` to `to`; a span too
// long for it keeps its low end in.
float into(float low, float high, float from, float to) {
    if (low < from) return from - low;
    return high > to ? std::max(from - low, to - high) : 0.0f;
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.minX() <= inner.minX() && inner.maxX() <= outer.maxX() &&
           outer.minY() <= inner.minY() && inner.maxY() <= outer.maxY();
}

}  // namespace

// The window scales the world as it scales the scene.
float windowMarginInWorld() {
    const Size window = winSize(), pixels = stage().pixelSize();
    const float pixelsPerUnit =
        std::min(pixels.width / window.width, pixels.height / window.height);
    return kWindowMargin / pixelsPerUnit;
}

Rect reachableArea(const Node& node) {
    return inNode(node, reachableWindow(winSize().height));
}

Rect reachableFreeArea(const Node& node) {
    const Rect free = freeArea(node);
    const float top = node.toWorld(free.at(Anchor::TopRight)).y;
    return inNode(node, reachableWindow(top));
}

std::vector<Rect> frameCovers(const Node& node) {
    std::vector<Rect> covers = worldCoversOf(node);
    for (Rect& cover : covers) cover = inNode(node, cover);
    return covers;
}

std::vector<Rect> outOfReach(const Node& node, const Rect& area) {
    std::vector<Rect> out = frameCovers(node);
    const Rect in = reachableArea(node);
    const float left = std::max(in.minX() - area.minX(), 0.0f);
    const float right = std::max(area.maxX() - in.maxX(), 0.0f);
    const float below = std::max(in.minY() - area.minY(), 0.0f);
    const float above = std::max(area.maxY() - in.maxY(), 0.0f);
    const Size size = area.size;
    for (const Rect strip :
         {Rect(area.origin, {left, size.height}),
          Rect(area.at(Anchor::BottomRight) - Vec2(right, 0), {right, size.height}),
          Rect(area.origin, {size.width, below}),
          Rect(area.at(Anchor::TopLeft) - Vec2(0, above), {size.width, above})}) {
        if (strip.size.width > 0 && strip.size.height > 0) out.push_back(strip);
    }
    return out;
}

Vec2 moveIntoView(const Rect& box, const Rect& area, const std::vector<Rect>& covers) {
    Vec2 move{into(box.minX(), box.maxX(), area.minX(), area.maxX()),
              into(box.minY(), box.maxY(), area.minY(), area.maxY())};
    for (const Rect& cover : covers) {
        const Rect moved{box.origin + move, box.size};
        if (moved.overlapArea(cover) <= 0) continue;
        // Down first, as the frame lies along the upper edge; the shortest way that stays in.
        const Vec2 ways[] = {{0, cover.minY() - moved.maxY()},
                             {cover.maxX() - moved.minX(), 0},
                             {cover.minX() - moved.maxX(), 0}};
        const Vec2* best = nullptr;
        for (const Vec2& way : ways) {
            const bool fits = holds(area, {moved.origin + way, moved.size});
            if (fits && (!best || way.length() < best->length())) best = &way;
        }
        move += best ? *best : ways[0];
    }
    return move;
}

std::optional<Vec2> placeWithinReach(const Node& piece) {
    const Node* parent = piece.parent();
    if (!parent) return std::nullopt;
    const Size window = winSize();
    const Vec2 at = parent->toWorld(piece.position());
    const Vec2 anchored{std::clamp(at.x, kAnchorMargin, window.width - kAnchorMargin),
                        std::clamp(at.y, kAnchorMargin, window.height - kAnchorMargin)};
    const Rect box = piece.worldBox();
    const Vec2 move = moveIntoView({box.origin + anchored - at, box.size},
                                   reachableWindow(window.height), worldCoversOf(piece));
    // Only the anchor's pull is spared a glide too short to see: a piece a little within the
    // margin would stay there.
    const bool inView = move.x == 0 && move.y == 0;
    if (inView && anchored.distance(at) <= kStillInReach) return std::nullopt;
    return parent->toLocal(anchored + move);
}
