// A corner of a coloured triangle.
#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 texCoord;
};
