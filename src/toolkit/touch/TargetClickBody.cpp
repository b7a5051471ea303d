/*
 * Claims every touch that the node's target body lets through, and passes its end on to the click
 * handlers.
 */
#include "toolkit/touch/TargetClickBody.h"

#include "toolkit/touch/TargetTouchBody.h"

void TargetClickBody::onAdd() {
    TargetTouchBody* target = bodyOf<TargetTouchBody>(*owner());
    if (!target) return;
    target->touchDidBeginHandlers.push_back([](const Touch&) { return true; });
    target->touchDidEndHandlers.push_back([this](const Touch& touch) { handleTouchDidEnd(touch); });
}
