/*
 * Composes the shared movements from the engine's basic actions, for the caller to run.
 */
#include "toolkit/Motions.h"

#include "base/Random.h"

namespace {

constexpr Seconds kHalfBeat = 0.8f;
constexpr Seconds kTwinkleTime = 0.3f;
constexpr float kRayTurn = 30;  // degrees
constexpr Seconds kRayTurnTime = 0.5f;

}  // namespace

Action hop(Seconds riseTime, Vec2 rise, Action atTheTop) {
    return sequence(easeOut(moveBy(riseTime, rise), kGentleEase), atTheTop,
                    easeIn(moveBy(riseTime, -rise), kGentleEase));
}

Action pulse(float largest, float smallest) {
    return sequence(easeOut(scaleTo(kHalfBeat, largest), kGentleEase),
                    easeIn(scaleTo(kHalfBeat, smallest), kGentleEase));
}

Action pulsing(float largest, float smallest) {
    return forever(pulse(largest, smallest));
}

Action twinkling() {
    // The wait is drawn once, when the action is built, and then repeats in each round: a draw of
    // 0.1 gives a cycle of 0.7 seconds.
    return forever(sequence(wait(randomFloat(0, kTwinkleTime)), scaleTo(kTwinkleTime, 1),
                            scaleTo(kTwinkleTime, 0)));
}

Action turningRays(Spin spin) {
    // At 30 degrees in half a second, a full turn takes six seconds.
    return forever(rotateBy(kRayTurnTime, spin == Spin::Clockwise ? kRayTurn : -kRayTurn));
}
