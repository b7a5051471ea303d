/*
 * Works out where the ball and its shadow stand at a moment of a sequence and sets the sprites to
 * match. The pose functions depend on time alone; the processBall methods clamp the time, apply a
 * pose through placeAt, add spin and trail, and report the end. The holder carries the ball and
 * its trails together, while the shadow lies beside it under the root and so stays on the ground.
 * createSprites has to run before the node's other methods, and startNewProblem undoes what a
 * sequence has changed.
 */
#include "games/wordquiz/wordkicker/Ball.h"

#include <cmath>

#include "base/Angles.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "games/wordquiz/wordkicker/LevelData.h"

namespace WordKicker {
namespace {

constexpr Vec2 kRootPlace{-600, -363};
constexpr float kShadowWidth = 0.75f;
constexpr Vec2 kDropHeight{0, 50};
constexpr Seconds kDropTime = 0.1f;
constexpr Seconds kTrailFrameTime = 0.1f;
constexpr int kTrailFrames = 3;
// A trail ends at its right edge, so for a ball 100 wide these edges lie 50, 20 and 20 to the
// right of the holder's origin.
constexpr float kTrailPlaces[] = {0.5f, 0.2f, 0.2f};  // of the ball's width
constexpr int kTrailZ[] = {0, -1, -1};
constexpr char kTrailNames[] = {'a', 'b', 'c'};

constexpr float kFadeStart = 2.9f;
constexpr float kFullCircle = 360;

// A failed kick
constexpr float kDribbleStart = 0.3f, kDribbleEnd = 1.9f;
constexpr float kDribbleReach = 400, kDribbleHop = 100;
// A time-over
constexpr float kRollStart = 0.3f, kRollEnd = 2.9f, kRollReach = 300;
// The first shot
constexpr float kFlightStart = 0.9f, kFlightEnd = 1.5f;
constexpr float kLanding = 1270, kFlightHeight = 350, kBounceHeight = 200;
constexpr float kTrailEnd = 0.65f;  // of the flight
constexpr float kFlightSpin = 720, kBounceSpin = 180;
// The straight shots
constexpr float kGoalDepth = 1520, kNetHeight = 180, kShotSpin = 2000;

// Starts fast and slows to a stop: at half the time, q = 0.5, about 71 percent of the way is done.
float easeOutSine(float q) {
    return std::sin(kQuarterTurn * q);
}

// Falls from opaque to clear over the last tenth of a second, so 2.95 gives about half. The cap on
// q keeps the opacity from going negative when t is past 3.
int fadedOpacity(float t) {
    if (t < kFadeStart) return kOpaque;
    const float q = std::min(WordKicker_NodeBall::getRatio(t, kFadeStart, 3), 1.0f);
    return int((1 - q) * kOpaque);
}

// Frames count from 1: index 1 with frame 2 gives ball_b_2.png in the folder b.
std::string trailFrame(int index, int frame) {
    return sharedPicture(
        fmt::format("gif/ball/{}/ball_{}_{}.png", kTrailNames[index], kTrailNames[index], frame));
}

}  // namespace

// The sine makes four hops and the cosine lowers each one. At t = 0.5, q is 0.125, which puts the
// ball about 78 along and 98 up.
BallPose wrongAnswerPose(float t) {
    if (t < kDribbleStart) return {};
    if (t < kDribbleEnd) {
        const float q = WordKicker_NodeBall::getRatio(t, kDribbleStart, kDribbleEnd);
        const float x = kDribbleReach * easeOutSine(q);
        const float hop =
            kDribbleHop * std::cos(kQuarterTurn * q) * std::abs(std::sin(4 * kHalfTurn * q));
        return {{x, hop}, {x, 0}};
    }
    // The hop has shrunk to zero by kDribbleEnd, so this resting pose follows without a jump.
    return {{kDribbleReach, 0}, {kDribbleReach, 0}, fadedOpacity(t)};
}

// The roll ends just when the fade starts; from then on the capped q holds the ball at 300 while
// it disappears.
BallPose timeoverPose(float t) {
    if (t < kRollStart) return {};
    const float q = std::min(WordKicker_NodeBall::getRatio(t, kRollStart, kRollEnd), 1.0f);
    const float x = kRollReach * easeOutSine(q);
    return {{x, 0}, {x, 0}, fadedOpacity(t)};
}

// One high arc and then hops on the spot. Halfway through the flight, at t = 1.2, the ball is 350
// up and already about 898 of its 1270 along.
BallPose firstShotPose(float t) {
    if (t < kFlightStart) return {};
    if (t < kFlightEnd) {
        const float q = WordKicker_NodeBall::getRatio(t, kFlightStart, kFlightEnd);
        const float x = kLanding * easeOutSine(q);
        return {{x, kFlightHeight * std::abs(std::sin(kHalfTurn * q))}, {x, 0}};
    }
    if (t < kFadeStart) {
        const float q = WordKicker_NodeBall::getRatio(t, kFlightEnd, kFadeStart);
        // Five hops that get lower, the first nearly 200 high. The cosine reaches zero at
        // kFadeStart, so the ball lies on the ground when it begins to fade.
        const float bounce =
            kBounceHeight * std::cos(kQuarterTurn * q) * std::abs(std::sin(5 * kHalfTurn * q));
        return {{kLanding, bounce}, {kLanding, 0}};
    }
    return {{kLanding, 0}, {kLanding, 0}, fadedOpacity(t)};
}

// The way forward is even, but the height comes almost at once: halfway, at x = 760, the ball is
// already about 174 of 180 up. It then stays in the net at that height and fades there.
BallPose straightShotPose(float t) {
    if (t < kFlightStart) return {};
    if (t < kFlightEnd) {
        const float q = WordKicker_NodeBall::getRatio(t, kFlightStart, kFlightEnd);
        const float x = kGoalDepth * q;
        return {{x, kNetHeight * (1 - std::pow(1 - q, 5.0f))}, {x, 0}};
    }
    return {{kGoalDepth, kNetHeight}, {kGoalDepth, 0}, fadedOpacity(t)};
}

// The node

void WordKicker_NodeBall::createSprites() {
    root_ = add(create<Node>(), {.at = kRootPlace});
    shadow_ = root_->add(Sprite::create(sharedPicture("shadow.png")));
    shadow_->setScale(kShadowWidth, 1);
    holder_ = root_->add(create<Node>());
    const Ref<Sprite> ball = Sprite::create(sharedPicture("ball.png"));
    // Lifting the sprite by its radius puts the holder's origin at the foot of the ball, so a pose
    // with y = 0 means lying on the ground.
    ballRadius_ = ball->height() / 2;
    ballSprite_ = holder_->add(ball, {.at = {0, ballRadius_}});
    for (int index = 0; index < kTrailFrames; ++index) {
        Sprite* trail =
            holder_->add(Sprite::create(trailFrame(index, 1)),
                         {.at = {ballSprite_->width() * kTrailPlaces[index], ballRadius_},
                          .anchor = Anchor::MiddleRight,
                          .visible = false,
                          .z = kTrailZ[index]});
        // The order of adding has to match the Effect enum, whose values index this vector.
        effects_.push_back(trail);
    }
    startNewProblem();
}

void WordKicker_NodeBall::startNewProblem() {
    // The reset comes first because it stops the holder's actions and puts it on the ground;
    // called later, it would cancel the drop.
    startNewProblem_notmove();
    holder_->setPosition(kDropHeight);
    holder_->run(moveTo(kDropTime, {0, 0}));
}

void WordKicker_NodeBall::startNewProblem_notmove() {
    root_->setPosition(kRootPlace);
    shadow_->setPosition({0, 0});
    ballSprite_->setRotation(0);
    // A drop that is still running would otherwise go on moving the holder after the reset.
    holder_->stopAllActions();
    holder_->setPosition({0, 0});
    holder_->setRotation(0);
    for (Node* part : {static_cast<Node*>(shadow_), static_cast<Node*>(ballSprite_)}) {
        part->setOpacity(0);
        part->run(fadeIn(kDropTime));
    }
    stopEffect();
}

// Gives the point where the ball touches the ground, relative to the root, and not the middle of
// the ball.
Vec2 WordKicker_NodeBall::GetBallPosition_local() const {
    return holder_->position();
}

Vec2 WordKicker_NodeBall::GetBallPosition_world() const {
    return root_->toWorld(holder_->position());
}

// Starts the trail's endless loop from its first frame. The old loop is stopped first, so that two
// never run on one sprite. An index outside the three trails throws.
void WordKicker_NodeBall::showEffect(int index) {
    Sprite* trail = effects_.at(index);
    trail->setVisible(true);
    trail->stopAllActions();
    SpriteFrames frames;
    for (int frame = 1; frame <= kTrailFrames; ++frame) {
        frames.push_back(SpriteFrame::create(trailFrame(index, frame), trail->textureRect()));
    }
    trail->run(forever(animate(frames, kTrailFrameTime)));
}

void WordKicker_NodeBall::stopEffect() {
    for (Sprite* trail : effects_) {
        trail->stopAllActions();
        trail->setVisible(false);
        // A straight shot fades its trail along with the ball, so the next use needs the full
        // opacity back.
        trail->setOpacity(kOpaque);
    }
}

// Moving the holder takes the trails along, but the opacity reaches only the shadow and the ball;
// a trail that should fade needs its own call.
void WordKicker_NodeBall::placeAt(const BallPose& pose) {
    holder_->setPosition(pose.ball);
    shadow_->setPosition(pose.shadow);
    shadow_->setOpacity(pose.opacity);
    ballSprite_->setOpacity(pose.opacity);
}

// Callers pass a time already cut to kSequenceTime, so the end shows as equality. Every later
// frame answers true again.
bool WordKicker_NodeBall::ends(float t) {
    if (t < kSequenceTime) return false;
    stopEffect();
    return true;
}

bool WordKicker_NodeBall::processBall_wronganswer(float t, float) {
    t = std::min(t, kSequenceTime);
    placeAt(wrongAnswerPose(t));
    if (t >= kDribbleStart && t < kDribbleEnd) {
        const float q = getRatio(t, kDribbleStart, kDribbleEnd);
        // The angle comes from the time and is not summed up, so the frame rate does not matter:
        // one full turn over the whole dribble, slowing with it.
        ballSprite_->setRotation(kFullCircle * easeOutSine(q));
    }
    return ends(t);
}

bool WordKicker_NodeBall::processBall_timeover(float t, float) {
    t = std::min(t, kSequenceTime);
    placeAt(timeoverPose(t));
    if (t >= kRollStart && t < kRollEnd) {
        ballSprite_->setRotation(kFullCircle * easeOutSine(getRatio(t, kRollStart, kRollEnd)));
    }
    return ends(t);
}

bool WordKicker_NodeBall::processBall_correctanswer_1(float t, float dt) {
    t = std::min(t, kSequenceTime);
    // Has to be read before placeAt moves the holder, since the difference gives the direction of
    // flight.
    const Vec2 before = holder_->position();
    placeAt(firstShotPose(t));
    Sprite* trail = effects_[kTrailA];
    if (t >= kFlightStart && t < kFlightEnd) {
        // The trail starts once, in the first 65 percent of the flight, which is until about t =
        // 1.29. The visibility check keeps the loop from starting anew in every frame.
        if (!trail->isVisible() && getRatio(t, kFlightStart, kFlightEnd) < kTrailEnd) {
            showEffect(kTrailA);
        }
        const Vec2 step = holder_->position() - before;
        // Turns the holder, and the trail with it, along the path: a step of (10, 10) gives -45
        // degrees. The ball's own spin is added on top.
        holder_->setRotation(-degreesFromRadians(std::atan2(step.y, step.x)));
        ballSprite_->setRotation(ballSprite_->rotation() + kFlightSpin * dt);
        if (getRatio(t, kFlightStart, kFlightEnd) >= kTrailEnd && trail->isVisible()) {
            trail->stopAllActions();
            trail->setVisible(false);
        }
    } else if (t >= kFlightEnd) {
        // A long frame can skip the part of the flight where the trail is switched off, so it is
        // checked again here.
        if (trail->isVisible()) stopEffect();
        // The holder turns about the ground point, so a leftover tilt would put the ball beside
        // its place during the bounces.
        holder_->setRotation(0);
        if (t < kFadeStart) ballSprite_->setRotation(ballSprite_->rotation() + kBounceSpin * dt);
    }
    return ends(t);
}

// The shared course of both straight shots; only the trail differs. The trail starts during the
// flight and stays until the sequence ends.
bool WordKicker_NodeBall::straightShot(float t, float dt, int effect) {
    t = std::min(t, kSequenceTime);
    placeAt(straightShotPose(t));
    if (t >= kFlightStart) {
        if (t < kFlightEnd && !effects_[effect]->isVisible()) showEffect(effect);
        // This spin adds up by dt and goes on in the net until the end: about 2.1 seconds at 2000
        // degrees each.
        ballSprite_->setRotation(ballSprite_->rotation() + kShotSpin * dt);
        // placeAt leaves the trails alone, so this one copies the ball's opacity to vanish with
        // it.
        if (t >= kFadeStart) effects_[effect]->setOpacity(ballSprite_->opacity());
    }
    return ends(t);
}

bool WordKicker_NodeBall::processBall_correctanswer_2(float t, float dt) {
    return straightShot(t, dt, kTrailB);
}

bool WordKicker_NodeBall::processBall_correctanswer_final(float t, float dt) {
    return straightShot(t, dt, kTrailC);
}

}  // namespace WordKicker
