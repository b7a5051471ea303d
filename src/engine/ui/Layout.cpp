/*
 * Clips by pushing a rectangle before painting and popping it afterwards, so `clips_` must not
 * change in between.
 */
#include "engine/ui/Layout.h"

#include "engine/Painter.h"

namespace ui {

Layout::Layout() {
    setAnchor(Anchor::BottomLeft);
}

void Layout::beforePaint(Painter& painter) const {
    const Rect content{{}, contentSize()};
    if (clips_) painter.pushClipRect(*this, content);
}

void Layout::afterPaint(Painter& painter) const {
    if (clips_) painter.popClip();
}

bool isClippedAway(const Node& node, Vec2 world) {
    // Starts at the parent, so the node's own clipping doesn't count.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        const auto* layout = dynamic_cast<const Layout*>(above);
        if (layout && layout->clips() && !layout->hitTest(world)) return true;
    }
    return false;
}

}  // namespace ui
