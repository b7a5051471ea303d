/*
 * Narrows the raw touches of a node to those that begin on its visible part. A begin has to pass
 * the tests of place, visibility and clipping before the begin handlers are asked. Moves, ends and
 * a cancel are passed on wherever the finger is, and `touchInside` is brought up to date before
 * the handlers of each event run.
 */
#include "toolkit/touch/TargetTouchBody.h"

#include "engine/ui/Layout.h"
#include "toolkit/touch/RawTouchBody.h"

void TargetTouchBody::onAdd() {
    RawTouchBody* raw = bodyOf<RawTouchBody>(*owner());
    if (!raw) return;
    using Self = TargetTouchBody;
    raw->touchDidBeginHandlers.push_back(std::bind_front(&Self::handleTouchDidBegin, this));
    raw->touchDidMoveHandlers.push_back(std::bind_front(&Self::handleTouchDidMove, this));
    raw->touchDidEndHandlers.push_back(std::bind_front(&Self::handleTouchDidEnd, this));
    raw->touchDidCancelHandlers.push_back(std::bind_front(&Self::handleTouchDidCancel, this));
}

bool TargetTouchBody::containsPointInContentRectWithCamera(Vec2& hit, Vec2 point) const {
    // `hit` keeps its old value when the answer is false.
    if (!owner() || !owner()->contains(point)) return false;
    hit = owner()->toLocal(point);
    return true;
}

bool TargetTouchBody::clippedOutByAncestors(Vec2 point) const {
    // Without an owner the point counts as cut off, so that a begin is refused.
    return !owner() || ui::isClippedAway(*owner(), point);
}

bool TargetTouchBody::handleTouchDidBegin(const Touch& touch) {
    Vec2 hit;
    if (!containsPointInContentRectWithCamera(hit, touch.location)) return false;
    if (!owner()->isVisible() || clippedOutByAncestors(touch.location)) return false;
    touchInside.update(true);
    return ask(touchDidBeginHandlers, touch);
}

void TargetTouchBody::handleTouchDidMove(const Touch& touch) {
    if (!owner()) return;
    touchInside.update(owner()->contains(touch.location));
    tell(touchDidMoveHandlers, touch);
}

void TargetTouchBody::handleTouchDidEnd(const Touch& touch) {
    if (!owner()) return;
    // Already false when the end handlers run: one that needs to know where the finger was lifted
    // has to test `touch.location`.
    touchInside.update(false);
    tell(touchDidEndHandlers, touch);
}

void TargetTouchBody::handleTouchDidCancel(const Touch& touch) {
    if (!owner()) return;
    touchInside.update(false);
    tell(touchDidCancelHandlers, touch);
}
