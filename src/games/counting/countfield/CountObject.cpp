#include "games/counting/countfield/CountObject.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/Actions.h"
#include "toolkit/Motions.h"
#include "toolkit/Reach.h"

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

// Where the object takes a touch: as wide and high as a finger at least, about its picture, which
// a crowded field draws smaller. Within its field, by this margin, where the field meets the
// window's sides or another piece.
constexpr char kTouchAreaName[] = "touch area";
constexpr float kTouchAreaMargin = 48;

// Moved as little as brings it into `room`, along each axis; centred where it is too long.
Rect shiftedInto(Rect box, const Rect& room) {
    const auto shift = [](float low, float high, float from, float to) {
        if (high - low > to - from) return (from + to - low - high) / 2;
        return low < from ? from - low : std::min(0.0f, to - high);
    };
    box.origin += Vec2{shift(box.minX(), box.maxX(), room.minX(), room.maxX()),
                       shift(box.minY(), box.maxY(), room.minY(), room.maxY())};
    return box;
}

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

// In this node's space, which its field places unturned and unscaled.
Rect CountObject::touchArea() const {
    const Sprite* sprite = activeSprite();
    if (!sprite) return {};
    const Rect picture = sprite->boundingBox();
    const float worldScale = toWorld({1, 0}).distance(toWorld({0, 0}));
    const float least = worldScale > 0 ? kLeastTouchSize / worldScale : 0;
    const Size size{std::max(picture.size.width, least), std::max(picture.size.height, least)};
    Rect area{picture.middle() - size.middle(), size};
    if (parent()) {
        const Rect field = Rect(-position(), parent()->contentSize()).grown(-kTouchAreaMargin);
        area = shiftedInto(area, field);
    }
    return area;
}

// The area as a node of its own, for those who read the screen, until the object has left.
void CountObject::showTouchArea() {
    Node* shown = child(kTouchAreaName);
    if (!shown) shown = add(create<Node>(), {.name = kTouchAreaName});
    const Rect area = touchArea();
    shown->apply(
        {.at = area.origin, .anchor = Anchor::BottomLeft, .size = area.size, .visible = !hasLeft_});
}

void CountObject::forBothSprites(const std::function<void(Sprite&)>& change) const {
    if (walkSprite_) change(*walkSprite_);
    if (restSprite_) change(*restSprite_);
}

void CountObject::handleThePoseValueUpdated(const Pose& pose) {
    forBothSprites([&](Sprite& sprite) { showPose(sprite, pose); });
    showTouchArea();
}

void CountObject::handleOpacityValueUpdated(int opacity) const {
    forBothSprites([&](Sprite& sprite) { sprite.setOpacity(opacity); });
}

void CountObject::handleMovingValueUpdated(bool moving) {
    if (walkSprite_) walkSprite_->setVisible(moving);
    if (restSprite_) restSprite_->setVisible(!moving);
    showTouchArea();
}

void CountObject::handleScaleValueUpdated(float scale) {
    forBothSprites([&](Sprite& sprite) { sprite.setScale(scale); });
    showTouchArea();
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
    moveInAction_ = startWalk(together(fadeIn(fadeDuration), WalkIn(walkTo(target, duration)),
                                       touchAreaFollowing(duration)));
}

void CountObject::moveOut(const Pose& target, Seconds duration, Seconds fadeDuration) {
    if (!walkSprite_) return finishMove();
    const Action fade = sequence(wait(duration - fadeDuration), fadeOut(fadeDuration));
    const Action walk =
        together(fade, WalkOut(walkTo(target, duration)), touchAreaFollowing(duration));
    moveOutAction_ = startWalk(sequence(walk, [this] {
        hasLeft_ = true;
        showTouchArea();
    }));
}

Action CountObject::touchAreaFollowing(Seconds duration) {
    return tween(duration, 0, 1, [this](float) { showTouchArea(); });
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

bool CountObject::isOnPicture(Vec2 world) const {
    const Sprite* sprite = activeSprite();
    return sprite && sprite->boundingBox().contains(toLocal(world));
}

bool CountObject::isUnder(Vec2 world) const {
    return isOnPicture(world) || touchArea().contains(toLocal(world));
}

bool CountObject::takesTouches() const {
    return Enabled.value && !hasLeft_;
}

float CountObject::distanceTo(Vec2 world) const {
    const Sprite* sprite = activeSprite();
    return sprite ? toWorld(sprite->boundingBox().middle()).distance(world) : 0;
}

// A touch on a picture is that one's, as it always was; one beside the pictures, within the touch
// areas of some, is the nearest one's, so that a neighbour's margin takes nothing from an insect.
bool CountObject::claims(Vec2 world) const {
    if (isOnPicture(world)) return true;
    if (!isUnder(world) || !parent()) return false;
    const float distance = distanceTo(world);
    for (const Ref<Node>& child : parent()->children()) {
        const auto* other = dynamic_cast<const CountObject*>(child.get());
        if (!other || other == this || !other->takesTouches() || !other->isVisible()) continue;
        if (other->isOnPicture(world)) return false;
        if (other->isUnder(world) && other->distanceTo(world) < distance) return false;
    }
    return true;
}

// One that has left is invisible, and may have stopped on top of others.
bool CountObject::handleTouchBegan(const Touch& touch) {
    if (!takesTouches() || !claims(touch.location)) return false;
    glow(false);
    notify(OnTouchBegan, this);
    return true;
}

void CountObject::handleTouchEnded(const Touch& touch) {
    if (isUnder(touch.location)) notify(OnClicked, this);
    notify(OnTouchEnded, this);
}

}  // namespace zavedorovu::countfield
