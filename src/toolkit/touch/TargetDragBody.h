// Moves its node with one finger. It brings a `TargetTouchBody` along, whose cancel handlers are
// the place to put the node back: a cancelled drag runs none of the handlers here.
#pragma once

#include "toolkit/touch/TouchHandlers.h"

class TargetDragBody : public TouchBody {
public:
    static std::string defaultName() { return "TargetDragBody"; }

    TargetDragBody() : TouchBody(defaultName()) {}

    TouchBeginHandlers touchDidBeginHandlers;
    // Run after the node has moved.
    TouchHandlers touchDidMoveHandlers;
    TouchHandlers touchDidEndHandlers;

protected:
    void onAdd() override;

private:
    void follow(const Touch& touch);
};
