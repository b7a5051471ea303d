#include "games/counting/countfield/CountObject.h"

#include "base/Random.h"
#include "engine/Actions.h"
#include "toolkit/Motions.h"

namespace zavedorovu::countfield {
namespace {

constexpr char kGlowPicture[] = "NumberTrace/daily_mango_active_number_glow.png";
constexpr int kGlowOpacity = 225;
// Of the frame as it is shown, so that the glow of an insect that a crowded field draws small
// stays about that insect, clear of its neighbours and of the window's edge.
constexpr float kGlowWidth = 0.9f;
// Each glow keeps its own time, so that a field of them twinkles.
constexpr Seconds kShortestGlowDelay = 0.1f;
constexpr Seconds kLongestGlowDelay = 2;
constexpr Seconds kShortestGlowPause = 2.5f;
constexpr Seconds kLongestGlowPause = 3.8f;

Action pulsingTo(float scale) {
    const Seconds delay = randomFloat(kShortestGlowDelay, kLongestGlowDelay);
    const Seconds pause = randomFloat(kShortestGlowPause, kLongestGlowPause);
    return sequence(wait(delay), forever(sequence(pulse(scale, 0), wait(pause))));
}

}  // namespace

void CountObject::init() {
    clear();
    listen({.began = std::bind_front(&CountObject::handleTouchBegan, this),
            .moved = std::bind_front(&CountObject::handleTouchMoved, this),
            .ended = std::bind_front(&CountObject::handleTouchEnded, this),
            .cancelled = std::bind_front(&CountObject::handleTouchCancelled, this)});
}

void CountObject::clear() {
    clearInternals();
    Opacity.update(kOpaque);
    rest();
}

void CountObject::clearInternals() {
    hasLeft_ = false;
    Enabled.update(true);
    Scale.update(1);
    ThePose.callback = std::bind_front(&CountObject::handleThePoseValueUpdated, this);
    Opacity.callback = std::bind_front(&CountObject::handleOpacityValueUpdated, this);
    Moving.callback = std::bind_front(&CountObject::handleMovingValueUpdated, this);
    Scale.callback = std::bind_front(&CountObject::handleScaleValueUpdated, this);
}

void CountObject::replace(Sprite*& slot, const Ref<Sprite>& sprite) {
    if (slot) slot->removeFromParent();
    slot = add(sprite);
    handleMovingValueUpdated(Moving.value);
}

void CountObject::forBothSprites(const std::function<void(Sprite&)>& change) const {
    if (walkSprite_) change(*walkSprite_);
    if (restSprite_) change(*restSprite_);
}

void CountObject::handleThePoseValueUpdated(const Pose& pose) const {
    forBothSprites([&](Sprite& sprite) { showPose(sprite, pose); });
}

void CountObject::handleOpacityValueUpdated(int opacity) const {
    forBothSprites([&](Sprite& sprite) { sprite.setOpacity(opacity); });
}

void CountObject::handleMovingValueUpdated(bool moving) const {
    if (walkSprite_) walkSprite_->setVisible(moving);
    if (restSprite_) restSprite_->setVisible(!moving);
}

void CountObject::handleScaleValueUpdated(float scale) const {
    forBothSprites([&](Sprite& sprite) { sprite.setScale(scale); });
}

void CountObject::jumpTo(const Pose& pose) {
    ThePose.update(pose);
    rest();
}

void CountObject::moveTo(const Pose& pose) {
    Moving.update(true);
    ThePose.update(pose);
    finishMove();
}

void CountObject::moveIn(const Pose& target, Seconds duration, Seconds fadeDuration) {
    if (!walkSprite_) return finishMove();
    hasLeft_ = false;
    moveInAction_ = startWalk(together(fadeIn(fadeDuration), WalkIn(walkTo(target, duration))));
}

void CountObject::moveOut(const Pose& target, Seconds duration, Seconds fadeDuration) {
    if (!walkSprite_) return finishMove();
    const Action fade = sequence(wait(duration - fadeDuration), fadeOut(fadeDuration));
    const Action walk = together(fade, WalkOut(walkTo(target, duration)));
    moveOutAction_ = startWalk(sequence(walk, [this] { hasLeft_ = true; }));
}

Walk CountObject::walkTo(const Pose& target, Seconds duration) const {
    return {.duration = duration,
            .from = poseOf(*walkSprite_),
            .to = target,
            .scale = Scale.value,
            .walkSpeed = walkSpeed};
}

// Answers what it runs, so that a later walk can stop that.
Action CountObject::startWalk(Action walk) {
    Moving.update(true);
    walkSprite_->stop(moveInAction_);
    walkSprite_->stop(moveOutAction_);
    return walkSprite_->run(sequence(walk, [this] { finishWalk(); }));
}

// The rest sprite has waited, hidden, where the walk began.
void CountObject::finishWalk() {
    ThePose.update(poseOf(*walkSprite_));
    Opacity.update(walkSprite_->opacity());
    finishMove();
}

void CountObject::finishMove() {
    rest();
    notify(OnMoveFinished, this);
}

void CountObject::glow(bool on) {
    if (on == isGlowing() || !walkSprite_) return;
    if (!on) return std::exchange(glowSprite_, nullptr)->removeFromParent();

    glowSprite_ = addIfAny(
        Sprite::create(kGlowPicture),
        {.at = ThePose.value.position, .scale = 0, .opacity = kGlowOpacity, .name = "glow"});
    if (!glowSprite_) return;
    const float shownWidth = walkSprite_->width() * walkSprite_->scale();
    glowSprite_->run(pulsingTo(kGlowWidth * shownWidth / glowSprite_->width()));
}

bool CountObject::isUnder(const Touch& touch) const {
    return activeSprite() && activeSprite()->boundingBox().contains(toLocal(touch.location));
}

// One that has left is invisible, and may have stopped on top of others.
bool CountObject::handleTouchBegan(const Touch& touch) {
    if (!Enabled.value || hasLeft_ || !isUnder(touch)) return false;
    glow(false);
    notify(OnTouchBegan, this);
    return true;
}

void CountObject::handleTouchEnded(const Touch& touch) {
    if (isUnder(touch)) notify(OnClicked, this);
    notify(OnTouchEnded, this);
}

}  // namespace zavedorovu::countfield
