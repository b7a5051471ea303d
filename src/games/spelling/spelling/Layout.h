// What the board and the platform share: a centred row of places.
#pragma once

#include "engine/Node.h"

namespace zavedorovu::spelling {

// The x of place `index` among `count` that are `pitch` apart and centred in `holder`.
inline float placeInRow(const Node& holder, size_t index, size_t count, float pitch) {
    return holder.middle().x + (float(index) - (float(count) - 1) / 2) * pitch;
}

}  // namespace zavedorovu::spelling
