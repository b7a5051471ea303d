// A draw node that can also draw a path as one thick stroke, with mitred joins and round ends.
#pragma once

#include <span>

#include "engine/DrawNode.h"

class ZaveDorovuDrawNode : public DrawNode {
public:
    void drawSegments(std::span<const Vec2> points, float width, Color color);
};
