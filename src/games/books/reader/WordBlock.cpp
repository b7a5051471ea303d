/*
 * Turns a tap anywhere on the block into a call of the handler with one word. The tap's world
 * point is measured against the letters of each child that is a word, and the least distance wins.
 */
#include "games/books/reader/WordBlock.h"

#include <limits>

namespace {

// Nought inside the box. A point 3 beyond its right side and 4 above its top is 5 away.
float distance(const Rect& box, Vec2 point) {
    const float across = std::max({box.minX() - point.x, 0.0f, point.x - box.maxX()});
    const float down = std::max({box.minY() - point.y, 0.0f, point.y - box.maxY()});
    return std::hypot(across, down);
}

}  // namespace

bool WordBlock::init() {
    setTouchEnabled(false);
    return true;
}

void WordBlock::setOnWord(WordHandler handler) {
    onWord_ = std::move(handler);
    setTouchEnabled(bool(onWord_));
    setOnClick([this] {
        if (WordButton* word = wordNearest(touch().location); word && onWord_) onWord_(*word);
    });
}

void WordBlock::reachAtLeast(float least) {
    float tallest = 0;
    for (const Ref<Node>& child : children()) tallest = std::max(tallest, child->height());
    const Size was = contentSize();
    // With a tallest child of 30 and a `least` of 50, `pad` is 10, so a block 100 high becomes 120
    // high. The children then move by half the growth.
    const float pad = std::max(0.0f, least - tallest) / 2;
    const Size grown{std::max(was.width, least), std::max(was.height + 2 * pad, least)};
    const Vec2 shift = (grown - was).middle();
    setContentSize(grown);
    for (const Ref<Node>& child : children()) child->setPosition(child->position() + shift);
}

WordButton* WordBlock::wordNearest(Vec2 world) const {
    WordButton* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<Node>& child : children()) {
        auto* word = dynamic_cast<WordButton*>(child.get());
        if (!word) continue;
        if (const float away = distance(word->lettersBox(), world); away < least) {
            least = away;
            nearest = word;
        }
    }
    return nearest;
}
