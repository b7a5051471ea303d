// Runs its handlers at the end of a touch that began on its node, wherever the finger is lifted.
// It brings a `TargetTouchBody` along.
#pragma once

#include "toolkit/touch/TouchHandlers.h"

class TargetClickBody : public TouchBody {
public:
    static std::string defaultName() { return "TargetClickBody"; }

    TargetClickBody() : TouchBody(defaultName()) {}

    void handleTouchDidEnd(const Touch& touch) { tell(clickHandlers, touch); }

    TouchHandlers clickHandlers;

protected:
    void onAdd() override;
};
