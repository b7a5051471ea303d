// The shine of three layers of particles around something that is joined, placed or right, and
// the burst of stars when it is done. The shine is made stopped; the holder is placed at the middle
// of what shines.
#pragma once

#include "engine/Node.h"

inline constexpr char kShiningBlur[] = "Common/Effects/Particle/shining_particle_blur.plist";
inline constexpr char kShiningCircle[] = "Common/Effects/Particle/shining_particle_circle.plist";
inline constexpr char kShiningStar[] = "Common/Effects/Particle/shining_particle_star.plist";
inline constexpr char kStarBurst[] = "common/effects/particle/star_particle.plist";

// A node holding the three systems, named "particle1" to "particle3", each scaled 1.8. A system
// whose file is missing is left out, and the shine goes on without it.
Ref<Node> createShiningParticles();
// Lets them out afresh, or stops their letting out; what is out finishes its life.
void startShining(Node& holder);
void stopShining(Node& holder);

// A burst of stars, anchored at its middle; null when its file is missing.
Ref<Node> createStarBurst(float scale);
