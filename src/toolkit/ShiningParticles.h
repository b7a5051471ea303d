// The shine of three layers of particles (a soft blur, rings and stars) around something that is
// joined, placed or right, and the burst of stars when it is done. The shine is made stopped; the
// holder is placed at the middle of what shines:
//
//     shine = board->add(createShiningParticles({.total = 120, .spread = Vec2(300, 100)}),
//                        {.z = 5000});
//     startShining(*shine);
//     stopShining(*shine);  // what is out finishes its life
//     fadeShining(*shine, 0.3f);  // or is gone in a third of a second
#pragma once

#include <optional>
#include <string_view>

#include "engine/Node.h"

inline constexpr char kShiningBlur[] = "Common/Effects/Particle/shining_particle_blur.plist";
inline constexpr char kShiningCircle[] = "Common/Effects/Particle/shining_particle_circle.plist";
inline constexpr char kShiningStar[] = "Common/Effects/Particle/shining_particle_star.plist";
inline constexpr char kStarBurst[] = "common/effects/particle/star_particle.plist";

struct ShineOptions {
    std::optional<int> total;    // particles out at once, in place of the files' own
    std::optional<Vec2> spread;  // the emitters' position variance, in place of the files' own
    float scale = 1.8f;
    std::optional<Color> color;    // a tint over the files' own colours
    std::optional<float> globalZ;  // drawn above what lies in other branches
    bool emitting = false;         // from the start
};

// A node holding the three systems, named "particle1" to "particle3". A system whose file is
// missing is left out, and the shine goes on without it.
Ref<Node> createShiningParticles(const ShineOptions& options = {});
// Lets them out afresh, or stops their letting out; what is out finishes its life.
void startShining(Node& holder);
void stopShining(Node& holder);
// Stops the letting out and fades what is out away over `duration`, for a shine that must be gone
// before the screen stands still: left to finish their lives, the particles drift over what lies
// beside the shine for more than a second.
void fadeShining(Node& holder, Seconds duration);

// A burst of stars, anchored at its middle; null when its file is missing.
Ref<Node> createStarBurst(float scale, std::string_view path = kStarBurst);
