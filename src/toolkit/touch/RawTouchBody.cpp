/*
 * Starts listening when its node enters the stage; the begin handlers answer whether a touch is
 * claimed, while those of later phases are merely told.
 */
#include "toolkit/touch/RawTouchBody.h"

void RawTouchBody::onEnter() {
    listening_ = owner()->listen({
        .began = [this](const Touch& touch) { return ask(touchDidBeginHandlers, touch); },
        .moved = [this](const Touch& touch) { tell(touchDidMoveHandlers, touch); },
        .ended = [this](const Touch& touch) { tell(touchDidEndHandlers, touch); },
        .cancelled = [this](const Touch& touch) { tell(touchDidCancelHandlers, touch); },
        .oneFinger = followsOneFinger,
    });
}
