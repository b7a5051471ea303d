// The window-sized background of both word games: a view with leaves hanging in its upper corners.
#pragma once

#include <string>

#include "engine/Node.h"

struct LeafyBackground {
    std::string view;
    std::string leftLeaves;
    std::string rightLeaves;
    Vec2 viewAnchor = Anchor::Middle;  // the point of the view that no window's shape cuts off

    // A picture that is missing is left out.
    Ref<Node> createNode() const;
};
