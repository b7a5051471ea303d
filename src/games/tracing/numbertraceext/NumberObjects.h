// The picture of a quantity: sticks in bundles of five, large blocks in tens up to 40, and hundred
// squares, ten bars and cubes beyond.
#pragma once

#include "engine/Node.h"

namespace zavedorovu::numbertraceext {

enum class NumberObjectType { Stick, Block };

// To be anchored at its middle. Blocks shrink to keep within `areaHeight`.
Ref<Node> getNumberObjectNode(int number, NumberObjectType type, float areaHeight);

// Ten large blocks in two rows.
Ref<Node> get5x2LargeBlocksObject();

}  // namespace zavedorovu::numbertraceext
