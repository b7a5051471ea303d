#include "games/shop/tapping/TappingBalloon.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Random.h"
#include "engine/Actions.h"
#include "games/shop/tapping/TappingNumbers.h"
#include "locale/GameSoundManager.h"
#include "toolkit/GameFrame.h"

using namespace TappingSceneSpace;
using namespace tapping;

namespace {

constexpr Size kTouchSizes[] = {{180, 210}, {210, 210}, {270, 270}, {290, 330}, {340, 390},
                                {385, 445}, {445, 515}, {530, 600}, {625, 705}, {770, 860}};
constexpr float kRectBelowCentre = 100;
constexpr char kKnot[] = "Tapping/tg_balloon_string_knot.png";
constexpr int kBubbleKinds = 4;
constexpr int kFlightSounds = 6;

constexpr Color kTapLabelColor{102, 47, 21};
constexpr float kTapLabelSize = 100;
constexpr float kSpringScale = 0.85f;
constexpr Seconds kSpringTime = 0.1f;
constexpr float kSpringRate = 5;
constexpr int kSpringTag = 1;
constexpr Seconds kFlightTime = 2;
constexpr Seconds kPopTime = 0.3f;
constexpr float kTakeOff = 2;  // the ease of a flight's start
constexpr Seconds kLeastFade = 0.1f;
constexpr Seconds kMostFade = 0.5f;  // a balloon that flies away is soon gone

// The scale of a balloon of size `index` that is drawn at `smallest` at first and at `largest`
// once grown to its largest, and in proportion between.
float scaleOfSize(int index, float smallest, float largest) {
    const float grown = float(index - 1) / float(kBalloonSizes - 1);
    return smallest + (largest - smallest) * grown;
}

// What a balloon takes about its place at any of its sizes, string included, scaled so.
Rect reachOfAllSizes(float smallest, float largest, float stringLength) {
    Rect reach;
    for (int index = 1; index <= kBalloonSizes; ++index) {
        const float scale = scaleOfSize(index, smallest, largest);
        const Size size = balloonTouchSize(index);
        const Rect box{-scale * size.width / 2, -scale * (kRectBelowCentre + stringLength),
                       scale * size.width, scale * (size.height + stringLength)};
        reach = index == 1 ? box : reach.united(box);
    }
    return reach;
}

}  // namespace

namespace TappingSceneSpace {

SoundEffect balloonBlowEffect() {
    return SoundEffect("Tapping/SFX_Balloon-blow-up.m4a");
}
SoundEffect balloonFlyingEffect() {
    return SoundEffect("Tapping/SFX_Balloon_up.m4a");
}
SoundEffect bubblePopEffect() {
    return SoundEffect("Common/Sounds/Effect/SFX_Star_Pop2.m4a");
}

Size balloonTouchSize(int index) {
    return kTouchSizes[std::clamp(index, 1, kBalloonSizes) - 1];
}

}  // namespace TappingSceneSpace

void TappingBalloon::init() {
    setCascadeOpacity(true);
}

void TappingBalloon::setupBalloon(int target, Color color) {
    isBalloon = true;
    bodySprite = add(create<Sprite>(), {.color = color});
    shadingSprite = add(create<Sprite>());
    knotSprite = addIfAny(Sprite::create(kKnot));
    tapTarget = target;
    tapCount = 0;
    inflateBalloon(0);
    listening_ = listen({.began = [this](const Touch& touch) { return onBalloonTap(touch); }});
}

void TappingBalloon::setupBubble() {
    isBalloon = false;
    bodySprite =
        add(Sprite::create(fmt::format("Tapping/bubble_soap_{}.png", randomInt(1, kBubbleKinds))));
    const Size size = bodySprite->contentSize();
    touchRect = {-size.width / 2, -size.height / 2, size.width, size.height};
    tapTarget = 1;
    tapCount = 0;
    listening_ = listen({.began = [this](const Touch& touch) { return onBubbleTap(touch); }});
}

// Beside a corner of the balloon at the size that it springs to, drifting up. A corner of a large
// balloon can lie beyond the screen's edge or under the dots: the label then stands just inside. It
// is laid on the field rather than on the balloon, so that no other balloon hides it and a spring
// does not shrink it.
void TappingBalloon::showTapLabel() {
    const float dx = 100 * randomFloat() - 50;
    const float dy = 100 * randomFloat() - 50;
    Node& field = *parent();
    // Only the latest count of a balloon stands beside it, so that fast taps read as one count
    // going up rather than a heap of numbers.
    if (Node* last = lastTag_.get()) last->removeFromParent();
    const Tag tag = addTag(field, "tap", tapCount, kTapLabelSize, kTapLabelColor, kTapPlate, {});
    lastTag_ = tag.node;
    tag.node->setPosition(clearCorner(dx, dy, tag.size, numbersOn(field, tag.node)));
    // It rises and then stays, whole, until the balloon's next tap or a count: fading, it would
    // stand grey and half gone beside a balloon that the child has left for another.
    tag.node->run(moveBy(kRiseTime, {0, kRise}));
}

// Where a number of `size` stands beside the corner that `dx` and `dy` pick, in view; where it
// would lie on one of the `others` there, beside the corner of the four, mirrored, where it lies
// least on them, so that the numbers of two balloons never cover each other.
Vec2 TappingBalloon::clearCorner(float dx, float dy, Size size,
                                 const std::vector<Rect>& others) const {
    const Node& field = *parent();
    Vec2 best;
    float leastOver = std::numeric_limits<float>::max();
    for (const auto& [across, up] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
        const float x = float(across) * dx;
        const float y = float(up) * dy;
        const Vec2 corner{touchRect.origin.x + x + (x > 0 ? touchRect.size.width : 0),
                          touchRect.origin.y + y + (y > 0 ? touchRect.size.height : 0)};
        const Vec2 at = inView(position() + corner * restScale(size_), size, field, kRise);
        Rect reach = Rect::around(at, size);
        reach.size.height += kRise;
        float over = 0;
        for (const Rect& other : others) over += reach.overlapArea(other);
        if (over < leastOver) {
            leastOver = over;
            best = at;
        }
        if (over == 0) break;
    }
    return best;
}

bool TappingBalloon::onBalloonTap(const Touch& touch) {
    if (!touchEnabled || !isVisibleWithAncestors()) return false;
    if (!touchRect.contains(toLocal(touch.location))) return false;
    ++tapCount;
    if (onTap) onTap();
    if (tapCount < tapTarget) {
        blowing_.stop();
        blowing_ = balloonBlowEffect();
        blowing_.play();
        inflateBalloon(tapCount);
        showTapLabel();  // beside the balloon at the size that it grows to
    } else if (tapCount == tapTarget) {
        showTapLabel();
        if (onComplete) onComplete();
    }
    return true;
}

bool TappingBalloon::onBubbleTap(const Touch& touch) {
    if (!touchEnabled || !isVisibleWithAncestors()) return false;
    if (!touchRect.contains(toLocal(touch.location))) return false;
    ++tapCount;
    if (onTap) onTap();
    if (tapCount == tapTarget && onComplete) onComplete();
    return true;
}

void TappingBalloon::inflateBalloon(int taps) {
    const int index = std::clamp(taps + 1, 1, kBalloonSizes);
    size_ = index;
    bodySprite->setPicture(fmt::format("Tapping/tg_balloon{}_base.png", index));
    shadingSprite->setPicture(fmt::format("Tapping/tg_balloon{}_shading.png", index));
    const Size size = balloonTouchSize(index);
    touchRect = {-size.width / 2, -kRectBelowCentre, size.width, size.height};
    hangPictures();
    touchEnabled = false;
    // A spring starts from the balloon's size at rest, so that springs never shrink it for good.
    // A balloon that only comes, unseen as it starts to fade in, waits as long without one: it
    // would take taps while shrunk, smaller than a finger.
    stopActions(kSpringTag);
    const auto takeTaps = [this] { touchEnabled = true; };
    const float rest = restScale(index);
    if (taps == 0) {
        setScale(rest);
        run(sequence(wait(kSpringTime), takeTaps), kSpringTag);
        return;
    }
    setScale(rest * kSpringScale);
    run(sequence(easeIn(scaleTo(kSpringTime, rest), kSpringRate), takeTaps), kSpringTag);
}

float TappingBalloon::restScale(int index) const {
    return scaleOfSize(index, smallestScale_, largestScale_);
}

bool TappingBalloon::isSpringing() const {
    return hasAction(kSpringTag);
}

// The body and its highlight hang from the top of the hit area, which they fill, and the knot from
// the body's lower tip.
void TappingBalloon::hangPictures() {
    const Vec2 top{0, touchRect.maxY()};
    bodySprite->setAnchor(Anchor::MiddleTop);
    bodySprite->setPosition(top);
    shadingSprite->setAnchor(Anchor::MiddleTop);
    shadingSprite->setPosition(top);
    if (knotSprite) {
        knotSprite->setAnchor(Anchor::MiddleTop);
        knotSprite->setPosition({0, -kRectBelowCentre});
    }
}

void TappingBalloon::runFlyAnimation() {
    touchEnabled = false;
    listening_.setEnabled(false);  // it leaves, and is no longer there to be touched
    const std::string flight = fmt::format("Tapping/Cards_{}.m4a", randomInt(1, kFlightSounds));
    sounds().preloadEffect(flight);
    if (!isBalloon) {
        bubblePopEffect().play();
        bodySprite->setScale(0.9f);
        bodySprite->run(
            sequence(together(easeOut(scaleTo(kPopTime, 1.3f), 3), easeOut(fadeOut(kPopTime), 3)),
                     [this] { removeFromParent(); }));
        return;
    }
    blowing_.stop();
    if (knotSprite) knotSprite->setVisible(false);
    shadingSprite->setVisible(false);
    const float from = touchRect.maxY();
    const float to = winSize().height + from;
    // It sets off slowly and fades, gone by the time its top meets the band of the back button and
    // the dots, rather than pass behind the dots, cut by the window's edge: a large balloon stands
    // close under that band.
    bodySprite->run(
        sequence(easeIn(moveTo(kFlightTime, {0, to}), kTakeOff), [this] { removeFromParent(); }));
    const float band = toLocal(parent()->toWorld({0, freeArea(*parent()).maxY()})).y;
    const float share = std::clamp((band - from) / (to - from), 0.0f, 1.0f);
    const Seconds atTheBand = kFlightTime * std::pow(share, 1 / kTakeOff);
    bodySprite->run(fadeOut(std::clamp(atTheBand, kLeastFade, kMostFade)));
    sounds().playEffectSound(flight);
    balloonFlyingEffect().play();
}

Vec2 TappingBalloon::getCenter() const {
    const Vec2 world = toWorld(touchRect.middle());
    return parent() ? parent()->toLocal(world) : world;
}

Rect TappingBalloon::largestBox() const {
    if (!isBalloon) {
        const Size size = bodySprite ? bodySprite->contentSize() : Size();
        return {position().x - size.width / 2, position().y - size.height / 2, size.width,
                size.height};
    }
    const Rect box =
        reachOfAllSizes(smallestScale_, largestScale_, knotSprite ? knotSprite->height() : 0);
    return {position() + box.origin, box.size};
}

Rect TappingBalloon::reachAtAnySize(float smallest, float largest) {
    const Ref<Sprite> knot = Sprite::create(kKnot);
    return reachOfAllSizes(smallest, largest, knot ? knot->height() : 0);
}
