// The engine's own: a listener, with the node or the fixed priority that it was registered under.
#pragma once

#include <variant>

#include "engine/Listener.h"

class Node;

struct Registration {
    std::variant<TouchListener, MultiTouchListener, KeyListener> listener;
    Node* node = nullptr;  // removes its listeners before it goes
    int priority = 0;
    bool enabled = true;
    bool removed = false;
};
