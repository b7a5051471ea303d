/*
 * Fades a firefly in at its home, lets it breathe there, and sends it along a random curve to a
 * target. After init() the owner steers it through two chains: an update of either one stops
 * whatever action is running and starts its own, so the latest update wins.
 */
#include "games/spelling/fallingwords/RocketNode.h"

#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "games/spelling/fallingwords/DoraViraDepot.h"

namespace zavedorovu::doravira {
namespace {

constexpr Size kSize{209, 159};
constexpr float kEaseRate = 1.5f;
constexpr Seconds kAppearTime = 1;

constexpr int kBreaths = 50;
constexpr Seconds kInhaleTime = 0.8f;
constexpr Seconds kExhaleTime = 1.2f;
constexpr float kInhaledScale = 1.1f;
constexpr float kExhaledScale = 0.9f;

constexpr float kWidestBend = 0.5f;  // to either side, as a share of the way

}  // namespace

void RocketNode::init() {
    clearInternals();
    refreshChildNodes();
}

void RocketNode::clearInternals() {
    apply({.size = kSize, .opacity = 0});
    setCascadeOpacity(true);
    HomePosition.callback = [this](Vec2 home) { appearAt(home); };
    TargetPosition.callback = [this](Vec2 target) { flyTo(target); };
}

void RocketNode::refreshChildNodes() {
    removeAllChildren();
    add(Sprite::create(DoraViraDepot().asset("/RocketNode/firefly.png")), {.at = middle()});
}

void RocketNode::appearAt(Vec2 home) {
    stopAllActions();
    apply({.at = home, .opacity = 0});
    const Action breath = sequence(easeOut(scaleTo(kInhaleTime, kInhaledScale), kEaseRate),
                                   easeIn(scaleTo(kExhaleTime, kExhaledScale), kEaseRate));
    // Fifty breaths of 0.8 + 1.2 seconds last 100 seconds; after them the firefly rests at a scale
    // of 0.9.
    run(together(easeOut(fadeIn(kAppearTime), kEaseRate), repeat(breath, kBreaths)));
}

void RocketNode::flyTo(Vec2 target) {
    const Vec2 way = target - position();
    // Each call draws anew, so the two bends may lie on opposite sides. For a way of 300, the
    // control points stand 100 and 200 along it, each up to 150 aside.
    const auto bend = [&] { return way.perpendicular() * randomFloat(-kWidestBend, kWidestBend); };
    const Vec2 firstControl = position() + way / 3 + bend();
    const Vec2 secondControl = target - way / 3 + bend();

    constexpr Seconds kTime = DoraViraDepot::keyForBubblePop();
    // Scale and opacity go back to full as well, since the flight may start in mid-breath or
    // before the firefly has quite appeared.
    const Action flight = together(bezierTo(kTime, firstControl, secondControl, target),
                                   scaleTo(kTime, 1), fadeIn(kTime));
    stopAllActions();
    run(sequence(flight, [this] {
        if (OnArrival) OnArrival(*this);
    }));
}

}  // namespace zavedorovu::doravira
