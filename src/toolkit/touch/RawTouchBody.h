// Hears the touches for its node while that is on stage, and hands each phase to a list of
// handlers. It swallows the touches that they claim.
#pragma once

#include "toolkit/touch/TouchHandlers.h"

class RawTouchBody : public TouchBody {
public:
    static std::string defaultName() { return "RawTouchBody"; }

    RawTouchBody() : TouchBody(defaultName()) {}

    TouchBeginHandlers touchDidBeginHandlers;
    TouchHandlers touchDidMoveHandlers;
    TouchHandlers touchDidEndHandlers;
    TouchHandlers touchDidCancelHandlers;
    // Takes no second finger while it follows one. Set it before the node enters the stage.
    bool followsOneFinger = false;

protected:
    void onEnter() override;
    void onExit() override { listening_.remove(); }

private:
    Listening listening_;
};
