/*
 * Turns finger movement into ink. A touch that begins inside the drawing rectangle is followed to
 * its end, each move adding one segment to both the drawing and the stroke list, while one looping
 * sound runs from the first move until the touch ends.
 */
#include "games/arithmetic/doubledigit/JotPlane.h"

#include <algorithm>

#include "locale/GameSoundManager.h"

namespace {

// A point outside goes to the nearest edge: in the drawing rectangle, x 1300 becomes 1178 (50 +
// 1128), so a finger that strays draws along the border.
Vec2 clampInto(const Rect& rect, Vec2 point) {
    return {std::clamp(point.x, rect.minX(), rect.maxX()),
            std::clamp(point.y, rect.minY(), rect.maxY())};
}

}  // namespace

void JotPlane::initWithNormal() {
    setContentSize(kPadSize);
    isInputEnabled_ = true;
    ink_ = add(create<DrawNode>(), {.z = 1});
    sounds().preloadEffect(kPencilSound);
}

void JotPlane::onEnter() {
    isPencilSounding_ = false;
    listening_.remove();
    listening_ = listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                         .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                         .ended = [this](const Touch&) { soundStop(); },
                         .cancelled = [this](const Touch&) { soundStop(); }});
}

void JotPlane::onExit() {
    cancelAllTimers();
    soundStop();
    sounds().unloadAllEffect();
    listening_.remove();
}

bool JotPlane::onTouchBegan(const Touch& touch) {
    if (!isInputEnabled_ || !isVisibleWithAncestors()) return false;
    return kDrawingRect.contains(toLocal(touch.location));
}

void JotPlane::onTouchMoved(const Touch& touch) {
    const Vec2 from = clampInto(kDrawingRect, toLocal(touch.previous));
    const Vec2 to = clampInto(kDrawingRect, toLocal(touch.location));
    // Started here and not at touch down, so a tap without movement stays silent and leaves no
    // mark.
    soundStart();
    addSegment(from, to);
}

void JotPlane::addSegment(Vec2 from, Vec2 to) {
    ink_->drawSegment(from, to, kStrokeRadius, Color::Black);
    strokes_.push_back({from, to});
}

void JotPlane::soundStart() {
    // Without this, each move would start another loop and overwrite the id needed to stop the
    // last.
    if (isPencilSounding_) return;
    pencilSound_ = sounds().playEffectSound(kPencilSound, /*loop=*/true, 1, 0, kPencilGain);
    isPencilSounding_ = true;
}

void JotPlane::soundStop() {
    if (!isPencilSounding_) return;
    sounds().stopEffectSound(pencilSound_);
    isPencilSounding_ = false;
}

// A finger still down draws and sounds again at its next move.
void JotPlane::clear() {
    soundStop();
    ink_->clear();
    strokes_.clear();
}
