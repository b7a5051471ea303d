// The small movements that many screens share, as actions.
#pragma once

#include "engine/Actions.h"

// Rates for `easeIn`, `easeOut` and `easeInOut`.
inline constexpr float kGentleEase = 2;
inline constexpr float kSharpEase = 3;

// Up by `rise` and down again, each in `riseTime`, as something thrown goes.
Action hop(Seconds riseTime, Vec2 rise, Action atTheTop = {});

// One beat of a glow: it swells to one scale and shrinks to the other.
Action pulse(float largest, float smallest);
// Beats for ever.
Action pulsing(float largest = 1.2f, float smallest = 0.7f);

// A sparkle that comes and goes for ever, each at a pace of its own. Start it at scale 0.
Action twinkling();

enum class Spin { Clockwise, CounterClockwise };
// The slow, endless turn of the rays behind a reward.
Action turningRays(Spin spin);
