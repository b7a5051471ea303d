// The usual ways for a plain node to listen to touches.
#pragma once

#include <functional>

#include "engine/Node.h"

// No touch, wherever it falls, reaches what lies under the node.
void swallowAllTouches(Node& node);

// Claims the touches that begin on the node, and acts as the finger comes down.
void listenToTouchDown(Node& node, std::function<void()> onTouchDown);

struct PressRules {
    // Asked at every phase of a touch.
    std::function<bool()> takesTouches;
    // A further condition for a new touch only. It may be empty.
    std::function<bool()> mayBegin;
    // For the look: pressed while the finger is on the node.
    std::function<void(bool pressed)> showPressed;
    // The finger was lifted on the node.
    std::function<void()> onClick;
};

// Makes the node act as a button for one finger.
void listenToPresses(Node& node, PressRules rules);

// The finger's last move in the space of `parent`: what a dragged child of it moves by.
Vec2 dragStep(const Node& parent, const Touch& touch);
