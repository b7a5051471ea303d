// A shaft of sunlight with glitter falling through it, as high as the window.
#pragma once

#include <string>

#include "toolkit/LightBall.h"

class LightBeam : public Node {
public:
    // The node and its picture both hang from their `anchor`.
    void init(const std::string& picture, Vec2 anchor);

    // Lets the ball fall again and again; the first time from anywhere along the way.
    static void lightFall(LightBall& ball, bool first);
};
