// Random places for things to count, kept apart from one another.
#pragma once

#include <vector>

#include "base/Geometry.h"

namespace EggQuiz {

// Each place is the one of a few draws that lies farthest from those before it.
std::vector<Vec2> scatterFarApart(int count, const Rect& field);

// Each place is drawn again while it is nearer than `distance` to another, though not for ever.
std::vector<Vec2> scatterAtLeastApart(int count, const Rect& field, float distance);

}  // namespace EggQuiz
