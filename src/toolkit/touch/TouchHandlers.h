// The handler lists of the touch components, and what the components have in common.
#pragma once

#include <vector>

#include "base/TaggedFunction.h"
#include "engine/Node.h"

// Each answers whether it claims the touch.
using TouchBeginHandlers = std::vector<TaggedFunction<bool(const Touch&)>>;
using TouchHandlers = std::vector<TaggedFunction<void(const Touch&)>>;

class TouchBody : public Component {
protected:
    using Component::Component;

    // Asks every handler. The touch is claimed when one of them claims it, or there is none.
    bool ask(const TouchBeginHandlers& handlers, const Touch& touch) const;
    void tell(const TouchHandlers& handlers, const Touch& touch) const;
};

// The node's component of this class, which is added if the node has none. Null when another kind
// of component has taken the name.
//
//     bodyOf<TargetClickBody>(*card)->clickHandlers.push_back([this](const Touch&) { turn(); });
template <class Body>
Body* bodyOf(Node& node) {
    if (!node.component(Body::defaultName())) node.addComponent(create<Body>());
    return node.component<Body>(Body::defaultName());
}
