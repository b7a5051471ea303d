/*
 * Keeps five glittering balls falling inside a node as high as the window. init sets up each ball
 * and hands it to lightFall, which picks a random column, end and speed and queues the fall, the
 * fade and a callback that calls lightFall again. The loop lives in the ball's own actions, so the
 * beam itself keeps no state.
 */
#include "menus/day/LightBeam.h"

#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/Scene.h"

namespace {

constexpr float kWidth = 960;
constexpr int kBallTypes[] = {1, 1, 1, 2, 2};

constexpr int kLeftmost = 280;
constexpr int kRightmost = 680;
constexpr int kTop = 1700;
// Above kHighestEnd, so even a first fall covers at least 200 units and its time stays positive.
constexpr int kLowestFirstStart = 1200;
constexpr int kLowestEnd = 450;
constexpr int kHighestEnd = 1000;
// In units a second.
constexpr float kFastSpeed = 80;
constexpr float kSlowSpeed = 40;
constexpr float kSpeedSpread = 20;
constexpr Seconds kVanishTime = 0.5f;
constexpr Seconds kLongestRest = 0.3f;

constexpr Seconds kQuickestTwinkle = 1.1f;
constexpr Seconds kSlowestTwinkle = 1.2f;
constexpr int kDimOpacity = 128;

void twinkle(Node& glitter) {
    const Seconds time = randomFloat(kQuickestTwinkle, kSlowestTwinkle);
    // Each new fall calls this again, so the former endless twinkle has to end first.
    glitter.stopAllActions();
    glitter.setOpacity(0);
    glitter.run(
        forever(sequence(fadeIn(time), wait(time / 2), fadeTo(time, kDimOpacity), wait(time / 2))));
}

}  // namespace

void LightBeam::init(const std::string& picture, Vec2 anchor) {
    apply({.anchor = anchor, .size = {kWidth, winSize().height}});
    for (const int type : kBallTypes) {
        LightBall* ball = add(create<LightBall>());
        ball->setup(type);
        lightFall(*ball, /*first=*/true);
    }
    add(Sprite::create(picture), {.at = contentSize().at(anchor), .anchor = anchor});
}

void LightBeam::lightFall(LightBall& ball, bool first) {
    const int x = randomInt(kLeftmost, kRightmost);
    const int start = first ? randomInt(kLowestFirstStart, kTop) : kTop;
    const int end = randomInt(kLowestEnd, kHighestEnd);
    // Type 1 falls at 80 to 100 units a second, the other type at 40 to 60.
    const float speed = (ball.type() == 1 ? kFastSpeed : kSlowSpeed) + randomFloat(0, kSpeedSpread);

    ball.stopAllActions();
    ball.apply({.at = {x, start}, .opacity = kOpaque});
    // The fade keeps the speed of the fall: half a second at 80 units a second is the 40 units of
    // speed / 2.
    ball.run(sequence(moveTo((start - end) / speed, {x, end}),
                      together(moveBy(kVanishTime, {0, -speed / 2}), fadeOut(kVanishTime)),
                      wait(randomFloat(0, kLongestRest)),
                      [&ball] { lightFall(ball, /*first=*/false); }));
    for (const Ref<Node>& glitter : ball.children()) twinkle(*glitter);
}
