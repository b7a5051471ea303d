// The firefly that rests above the typed text and darts to each bubble that is hit.
#pragma once

#include <functional>

#include "base/Chain.h"
#include "engine/Node.h"

namespace zavedorovu::doravira {

class RocketNode : public Node {
public:
    void init();

    Chain<Vec2> HomePosition;    // each update makes it fade in there
    Chain<Vec2> TargetPosition;  // each update makes it fly there
    // Not run for a flight that another cuts short.
    std::function<void(RocketNode&)> OnArrival;

private:
    void clearInternals();
    void refreshChildNodes();
    void appearAt(Vec2 home);
    void flyTo(Vec2 target);
};

}  // namespace zavedorovu::doravira
