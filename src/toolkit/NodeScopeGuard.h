// Keeps a node alive until the end of a scope in which a callback may drop its last owner.
#pragma once

#include "engine/Node.h"

class NodeScopeGuard {
public:
    // A null node is allowed.
    [[nodiscard]] explicit NodeScopeGuard(Node* node) : node_(node) {}

private:
    Ref<Node> node_;
};
