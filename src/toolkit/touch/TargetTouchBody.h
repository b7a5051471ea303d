// Hands its handlers the touches that begin on its node, and knows whether the finger is still on
// it. It brings a `RawTouchBody` along.
#pragma once

#include "base/Chain.h"
#include "toolkit/touch/TouchHandlers.h"

class TargetTouchBody : public TouchBody {
public:
    static std::string defaultName() { return "TargetTouchBody"; }

    TargetTouchBody() : TouchBody(defaultName()) {}

    // Whether a world point lies on the node as the stage's one camera sees it. If so, `hit` is
    // set to that point in the node's space.
    bool containsPointInContentRectWithCamera(Vec2& hit, Vec2 point) const;
    // Whether a clipping layout above the node cuts a world point off.
    bool clippedOutByAncestors(Vec2 point) const;

    bool handleTouchDidBegin(const Touch& touch);
    void handleTouchDidMove(const Touch& touch);
    void handleTouchDidEnd(const Touch& touch);
    void handleTouchDidCancel(const Touch& touch);

    Chain<bool> touchInside;
    TouchBeginHandlers touchDidBeginHandlers;
    TouchHandlers touchDidMoveHandlers;
    TouchHandlers touchDidEndHandlers;
    TouchHandlers touchDidCancelHandlers;

protected:
    void onAdd() override;
};
