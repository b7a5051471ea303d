// The glow of three particle systems (a soft blur, rings and stars) around something that is
// right, placed or solved. A node holds the three under the names "particle1" to "particle3":
//
//     shine = board->add(createShiningParticles({.total = 120, .spread = Vec2(300, 100)}), {.z =
//     5000}); restartShine(*shine);  // made stopped stopShine(*shine);     // what is out finishes
//     its life
#pragma once

#include <optional>

#include "engine/Node.h"

struct ShineOptions {
    std::optional<int> total;    // particles out at once, in place of the files' own
    std::optional<Vec2> spread;  // the emitters' position variance, in place of the files' own
    float scale = 1.8f;
    bool emitting = false;  // from the start
};

// A system whose file is missing is left out, and reported.
Ref<Node> createShiningParticles(const ShineOptions& options = {});
void restartShine(Node& shine);
void stopShine(Node& shine);
