/*
 * Ties the drag to the node's target body: a begin is put to this body's own begin handlers, a
 * move shifts the node and an end is passed on.
 */
#include "toolkit/touch/TargetDragBody.h"

#include "toolkit/touch/Listeners.h"
#include "toolkit/touch/RawTouchBody.h"
#include "toolkit/touch/TargetTouchBody.h"

void TargetDragBody::onAdd() {
    TargetTouchBody* target = bodyOf<TargetTouchBody>(*owner());
    if (!target) return;
    // A second finger would move the node twice as far, and end the drag twice.
    if (RawTouchBody* raw = bodyOf<RawTouchBody>(*owner())) raw->followsOneFinger = true;

    // With no begin handlers `ask` answers true, so a plain drag body claims the touch. Without an
    // owner the touch is refused before any handler runs.
    target->touchDidBeginHandlers.push_back(
        [this](const Touch& touch) { return owner() && ask(touchDidBeginHandlers, touch); });
    target->touchDidMoveHandlers.push_back([this](const Touch& touch) { follow(touch); });
    target->touchDidEndHandlers.push_back(
        [this](const Touch& touch) { tell(touchDidEndHandlers, touch); });
}

void TargetDragBody::follow(const Touch& touch) {
    const Node* parent = owner() ? owner()->parent() : nullptr;
    if (!parent) return;
    owner()->setPosition(owner()->position() + dragStep(*parent, touch));
    tell(touchDidMoveHandlers, touch);
}
