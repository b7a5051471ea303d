/*
 * Builds the two birds and the goalpost and switches their frame animations. Each bird keeps the
 * running animation in state_ and its handle in currentAnimation_, so new frames can replace old
 * ones without stopping a jump or a flight. The goalkeeper's eyes and feather are separate
 * sprites, shown by opacity and hidden again whenever its animation changes. The goalpost's net
 * loops from the start and is only shown or hidden. createSprites has to run first, as the other
 * methods use the sprites without checking them.
 */
#include "games/wordquiz/wordkicker/Birds.h"

#include "engine/Actions.h"
#include "engine/Animation.h"
#include "games/wordquiz/wordkicker/LevelData.h"

namespace WordKicker {
namespace {

constexpr Seconds kFrameTime = 0.1f;

constexpr Vec2 kGoalkeeperPlace{228, -372};
constexpr Vec2 kKickerPlace{-830, -372};
constexpr Vec2 kGoalpostPlace{627, -392};
constexpr float kStandingDepth = 25;  // of the feet below the shadow's middle

constexpr Seconds kJumpTime = 0.3f;
constexpr float kJumpHeight = 50;
constexpr Seconds kFlightTime = 2;
constexpr Vec2 kFlight{2560, 0};
constexpr float kFlightHeight = 1200;
// Four full turns in the two seconds of the flight.
constexpr float kFlightTurns = 1440;
constexpr float kEyesReach = 15;

std::string picture(std::string_view name) {
    return sharedPicture(name);
}

// Every frame takes the rectangle of the sprite's present picture, so the pictures of a series are
// treated as having one size. A name given twice simply makes two frames.
SpriteFrames framesOf(const Sprite& sprite, std::initializer_list<std::string_view> names) {
    SpriteFrames frames;
    for (const std::string_view name : names) {
        frames.push_back(SpriteFrame::create(picture(name), sprite.textureRect()));
    }
    return frames;
}

// Each name lasts a tenth of a second, so ten names play for one second.
Action once(const Sprite& sprite, std::initializer_list<std::string_view> names) {
    return animate(framesOf(sprite, names), kFrameTime);
}

Action endless(const Sprite& sprite, std::initializer_list<std::string_view> names) {
    return forever(once(sprite, names));
}

// The numbers at the end of a picture's name are the places it takes in its series: this one comes
// first, fourth, seventh and ninth in the idle loop.
constexpr std::string_view kGoalkeeperRest = "gif/goalkeeper/5/goalkeeper_5_1-4-7-9.png";
constexpr std::string_view kKickerRest = "gif/kicker/1/kicker_1_1-7.png";

Action kickerIdle(const Sprite& bird) {
    return endless(bird, {kKickerRest, "gif/kicker/1/kicker_1_2.png", "gif/kicker/1/kicker_1_3.png",
                          "gif/kicker/1/kicker_1_4.png", "gif/kicker/1/kicker_1_5.png",
                          "gif/kicker/1/kicker_1_6.png", kKickerRest});
}

}  // namespace

// The goalkeeper

void WordKicker_NodeBirdGoalkeeper::createSprites() {
    root_ = add(create<Node>(), {.at = kGoalkeeperPlace});
    shadow_ = root_->add(Sprite::create(picture("shadow.png")));
    // The feather hangs on the root and not on the bird, so it stays behind when the bird flies
    // off.
    feather_ =
        root_->add(Sprite::create(picture("gif/goalkeeper/feather/goalkeeper_feather_1.png")),
                   {.at = {0, -kStandingDepth}, .anchor = Anchor::MiddleBottom, .opacity = 0});
    bird_ = root_->add(Sprite::create(picture(kGoalkeeperRest)), {.name = "goalkeeper"});
    // As a child of the bird, the eyes move and turn with it, and their position is in the bird's
    // coordinates.
    eyes_ =
        bird_->add(Sprite::create(picture("gif/goalkeeper/7_1/goalkeeper_7_eyes.png")),
                   {.at = {bird_->width() / 2, 0}, .anchor = Anchor::MiddleBottom, .opacity = 0});
    startNewProblem();
}

void WordKicker_NodeBirdGoalkeeper::startNewProblem() {
    root_->setPosition(kGoalkeeperPlace);
    shadow_->setPosition({0, 0});
    shadow_->stopAllActions();
    bird_->stopAllActions();
    bird_->setRotation(0);
    // Half the picture's width, which stands it on the shadow.
    bird_->setPosition({0, bird_->width() / 2 - kStandingDepth});
    // Undoes the raised order that doFly sets.
    bird_->setGlobalZOrder(0);
    // The idle loop has just been stopped with all other actions. If state_ still said kIdle,
    // animate would return early and the bird would stand frozen.
    state_ = kNone;
    setAnimation_5_idle();
}

// Stops the frames only, so a jump or flight goes on. It also hides the feather and the eyes,
// which means that a feather has to be started after a change of animation to be seen.
void WordKicker_NodeBirdGoalkeeper::stopAnimation() {
    bird_->stop(currentAnimation_);
    currentAnimation_ = {};
    state_ = kNone;
    feather_->setOpacity(0);
    eyes_->setOpacity(0);
}

void WordKicker_NodeBirdGoalkeeper::animate(State state, const Action& frames) {
    if (state_ == state) return;
    stopAnimation();
    // Set after stopAnimation, which clears the state to kNone.
    state_ = state;
    currentAnimation_ = bird_->run(frames);
}

void WordKicker_NodeBirdGoalkeeper::setAnimation_5_idle() {
    animate(kIdle, endless(*bird_, {kGoalkeeperRest, "gif/goalkeeper/5/goalkeeper_5_2.png",
                                    "gif/goalkeeper/5/goalkeeper_5_3.png", kGoalkeeperRest,
                                    "gif/goalkeeper/5/goalkeeper_5_5-8.png",
                                    "gif/goalkeeper/5/goalkeeper_5_6.png", kGoalkeeperRest,
                                    "gif/goalkeeper/5/goalkeeper_5_5-8.png", kGoalkeeperRest}));
}

// After three opening frames the beak pictures alternate; the ten frames make a loop of one
// second.
void WordKicker_NodeBirdGoalkeeper::setAnimation_6_speak() {
    constexpr std::string_view open = "gif/goalkeeper/6/goalkeeper_6_4-6-8-10.png";
    constexpr std::string_view shut = "gif/goalkeeper/6/goalkeeper_6_5-7-9.png";
    animate(kSpeaking, endless(*bird_, {"gif/goalkeeper/6/goalkeeper_6_1-11.png",
                                        "gif/goalkeeper/6/goalkeeper_6_2.png",
                                        "gif/goalkeeper/6/goalkeeper_6_3.png", open, shut, open,
                                        shut, open, shut, open}));
}

void WordKicker_NodeBirdGoalkeeper::setAnimation_7_1_goal() {
    constexpr std::string_view rest = "gif/goalkeeper/7_1/goalkeeper_7_1-5.png";
    if (state_ == kGoal) return;
    animate(kGoal, endless(*bird_, {rest, "gif/goalkeeper/7_1/goalkeeper_7_2.png",
                                    "gif/goalkeeper/7_1/goalkeeper_7_3.png",
                                    "gif/goalkeeper/7_1/goalkeeper_7_4.png", rest}));
    // Has to follow animate, which hides the eyes while it clears the animation before.
    eyes_->setOpacity(kOpaque);
}

// Leaves state_ alone, so it plays beside whatever the bird is doing. Stopping first lets a second
// call start again from the first frame.
void WordKicker_NodeBirdGoalkeeper::setAnimation_feather() {
    feather_->setOpacity(kOpaque);
    feather_->stopAllActions();
    feather_->run(sequence(once(*feather_, {"gif/goalkeeper/feather/goalkeeper_feather_1.png",
                                            "gif/goalkeeper/feather/goalkeeper_feather_2.png",
                                            "gif/goalkeeper/feather/goalkeeper_feather_3.png"}),
                           fadeOut(0)));
}

// No way forward, only up by 50 and back down in place.
void WordKicker_NodeBirdGoalkeeper::doJump() {
    bird_->run(jumpBy(kJumpTime, {0, 0}, kJumpHeight));
}

void WordKicker_NodeBirdGoalkeeper::doFly() {
    // Stays raised after the flight, until startNewProblem resets it.
    bird_->setGlobalZOrder(kFlyingZ);
    bird_->run(
        together(jumpBy(kFlightTime, kFlight, kFlightHeight), rotateBy(kFlightTime, kFlightTurns)));
    // Covers the same distance in the same time but without the arc, so the shadow keeps to the
    // ground below the bird.
    shadow_->run(moveBy(kFlightTime, kFlight));
}

// Shortens or stretches the way to the target to kEyesReach, in the bird's coordinates: a local
// target of (300, 400) has length 500 and gives (9, 12). A target at the bird's origin gives no
// shift, which avoids dividing by zero.
Vec2 WordKicker_NodeBirdGoalkeeper::eyesToward(Vec2 world) const {
    const Vec2 target = bird_->toLocal(world);
    const float length = std::hypot(target.x, target.y);
    return length > 0 ? target * (kEyesReach / length) : Vec2{};
}

void WordKicker_NodeBirdGoalkeeper::setEyesTarget(Vec2 world) {
    // Counts from the eyes' starting place each time, so repeated calls do not add up.
    eyes_->setPosition(Vec2{bird_->width() / 2, 0} + eyesToward(world));
}

// The reach is shared out before y is dropped, so a target high above moves the eyes only a little
// sideways: (300, 400) shifts them by 9 and not by 15.
void WordKicker_NodeBirdGoalkeeper::setEyesTarget_onlyX(Vec2 world) {
    eyes_->setPosition({bird_->width() / 2 + eyesToward(world).x, 0});
}

// The kicker

void WordKicker_NodeBirdKicker::createSprites() {
    root_ = add(create<Node>(), {.at = kKickerPlace});
    shadow_ = root_->add(Sprite::create(picture("shadow.png")));
    bird_ =
        root_->add(Sprite::create(picture(kKickerRest)),
                   {.at = {0, -kStandingDepth}, .anchor = Anchor::MiddleBottom, .name = "kicker"});
    startNewProblem();
}

void WordKicker_NodeBirdKicker::startNewProblem() {
    root_->setPosition(kKickerPlace);
    // Makes the idle loop start afresh even if it is running already; otherwise
    // setAnimation_1_idle would return at once.
    state_ = kNone;
    setAnimation_1_idle();
}

void WordKicker_NodeBirdKicker::stopAnimation() {
    bird_->stop(currentAnimation_);
    currentAnimation_ = {};
    state_ = kNone;
}

// Unlike the goalkeeper's, this one does not compare the states, so that a second kick of the same
// kind plays again. The idle animation makes that check itself.
void WordKicker_NodeBirdKicker::animate(State state, const Action& frames) {
    stopAnimation();
    state_ = state;
    currentAnimation_ = bird_->run(frames);
}

void WordKicker_NodeBirdKicker::setAnimation_1_idle() {
    if (state_ == kIdle) return;
    animate(kIdle, kickerIdle(*bird_));
}

// Plays the kick once, for one second, and then cheers in a loop of 0.4 seconds.
void WordKicker_NodeBirdKicker::setAnimation_2_kick_success() {
    constexpr std::string_view start = "gif/kicker/2/kicker_2_1-4.png";
    const Action kick =
        once(*bird_, {start, "gif/kicker/2/kicker_2_2.png", "gif/kicker/2/kicker_2_3.png",
                      "gif/kicker/2/kicker_2_4.png", "gif/kicker/2/kicker_2_5.png",
                      "gif/kicker/2/kicker_2_6.png", "gif/kicker/2/kicker_2_7.png",
                      "gif/kicker/2/kicker_2_8.png", "gif/kicker/2/kicker_2_9.png",
                      "gif/kicker/2/kicker_2_10.png"});
    const Action cheer =
        endless(*bird_, {start, "gif/kicker/2/kicker_2_2.png", "gif/kicker/2/kicker_2_3.png",
                         "gif/kicker/2/kicker_2_2.png"});
    // The endless part has to come last, since nothing after it would ever run. The state stays
    // kKickSuccess during the cheer, until another animation is set.
    animate(kKickSuccess, sequence(kick, cheer));
}

void WordKicker_NodeBirdKicker::setAnimation_3_kick_fail() {
    constexpr std::string_view start = "gif/kicker/3/kicker_3_1-5.png";
    const Action miss =
        once(*bird_, {start, "gif/kicker/3/kicker_3_2.png", "gif/kicker/3/kicker_3_3.png",
                      "gif/kicker/3/kicker_3_4.png", start});
    // After half a second the idle frames follow by themselves, but the state stays kKickFail, so
    // a later setAnimation_1_idle still starts its loop anew.
    animate(kKickFail, sequence(miss, kickerIdle(*bird_)));
}

// The goalpost

void WordKicker_NodeGoalpost::createSprites() {
    // The three pictures share one place and anchor so that they fit together as one goal. The
    // back keeps its normal turn in drawing, and the ball can pass between it and the raised net.
    const Placement standing{.at = kGoalpostPlace, .anchor = Anchor::MiddleBottom};
    back_ = add(Sprite::create(picture("goalpost_b.png")), standing);
    net_ = add(Sprite::create(picture("goalpost_net_1.png")), standing);
    front_ = add(Sprite::create(picture("goalpost.png")), standing);
    net_->setGlobalZOrder(kNetZ);
    front_->setGlobalZOrder(kFrontZ);
    // Started once here; showing and hiding the net later does not restart the loop.
    net_->run(forever(
        animate(framesOf(*net_, {"goalpost_net_1.png", "goalpost_net_2.png", "goalpost_net_3.png"}),
                kFrameTime)));
    stopGoalAnimation();
}

void WordKicker_NodeGoalpost::startGoalAnimation() {
    net_->setVisible(true);
}

void WordKicker_NodeGoalpost::stopGoalAnimation() {
    net_->setVisible(false);
}

// Only createSprites raises the two again, not startNewProblem, so this belongs after the last
// shot of a game.
void WordKicker_NodeGoalpost::resetGlobalZOrder() {
    net_->setGlobalZOrder(0);
    front_->setGlobalZOrder(0);
}

}  // namespace WordKicker
