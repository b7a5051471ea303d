#include "games/shop/tapping/TappingScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "base/Palette.h"
#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "locale/GameSoundManager.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/DeviceSpec.h"
#include "toolkit/GameFrame.h"

using namespace TappingSceneSpace;

namespace {

const Rect kAreas[] = {{780, 500, 1000, 500}, {280, 300, 2000, 1000}, {280, 300, 2000, 1200}};
constexpr Color kBalloonColors[] = {{240, 58, 58},  {240, 95, 165}, {240, 200, 58},
                                    {250, 115, 60}, {110, 190, 70}, {110, 40, 130}};
constexpr Color kNumberColors[] = {
    {247, 233, 133}, {140, 255, 250}, {255, 200, 230}, {100, 252, 154}};
constexpr Color kTapLabelColor{102, 47, 21};
// Each number stands on a plate of its own, so that it reads on a balloon of any colour, on the sky
// and on the night: the taps' dark numbers on cream, the bubbles' pale counts on ink.
constexpr Color kTapPlate = palette::kCream;
constexpr Color kCountPlate = palette::kInk;
constexpr Color kPlateRim{0, 0, 0, 40};
constexpr float kPlatePadding = 18;
constexpr float kPlateRimWidth = 5;
// A count's picture, a line of the pack's lettering, stands on the taps' cream plate, since no one
// colour of letters reads on every balloon. Its digits reach the picture's sides: the plate leaves
// them more room, about 16 pixels in a window of 1024 x 768, where 18 left them 4 from its rim.
constexpr float kCountPadding = 40;
// Numbers and counts stand above every balloon and bubble, and above the bursts of stars, which
// fly out from behind a count rather than over its digits.
constexpr int kNumberZ = 1000;
// Between a number or a balloon and the window's edge or the frame's band: 16 pixels at 1024 x 768.
constexpr float kEdgeMargin = 40;
constexpr Size kTouchSizes[] = {{180, 210}, {210, 210}, {270, 270}, {290, 330}, {340, 390},
                                {385, 445}, {445, 515}, {530, 600}, {625, 705}, {770, 860}};
constexpr float kRectBelowCentre = 100;
// Level 2's five balloons stand smaller, high and low by turns, so that at their largest, strings
// included and bobbing, a high one and the low ones beside it stand apart by a gap at least: as
// much smaller as the window's room asks, by steps, and at most this share of their size.
constexpr float kLargestCrowdScale = 0.9f;
// A new balloon starts at that share and comes down to theirs as it grows, so that it is as large
// to a finger as level 1's: at theirs it would be 45 pixels across at 1024 x 768.
constexpr float kFirstCrowdScale = kLargestCrowdScale;
constexpr float kCrowdScaleStep = 0.01f;
constexpr float kCrowdGap = 20;
constexpr float kCrowdJitter = 15;
constexpr float kBubbleMargin = 20;  // between two bubbles' pictures
constexpr int kMoreCandidates = 90;  // tried while the best of the first lies on another

constexpr char kKnot[] = "Tapping/tg_balloon_string_knot.png";
// The night's moon is a picture of its own, which the bubbles keep clear of. It stands where
// the night's picture leaves its light, as shares of that picture's width and height.
constexpr char kMoon[] = "Tapping/tappinggame_moon.png";
constexpr Vec2 kMoonPlace{0.84f, 0.78f};
constexpr float kMoonClearance = 20;  // between the moon and a count
constexpr char kStarParticle[] = "common/effects/particle/star_particle.plist";
constexpr int kBubbleKinds = 4;
constexpr int kFlightSounds = 6;
constexpr int kCandidates = 10;
constexpr int kBalloonsAtOnce = 5;
constexpr int kBubblesAtOnce = 6;
constexpr int kLevelGoals[] = {3, 10, 100};

constexpr float kBobHeight = 10;
constexpr float kBobRate = 1.2f;
constexpr float kSpringScale = 0.85f;
constexpr Seconds kSpringTime = 0.1f;
constexpr float kSpringRate = 5;
constexpr int kSpringTag = 1;
constexpr float kRise = 50;
constexpr Seconds kRiseTime = 0.7f;
constexpr Seconds kFlightTime = 2;
constexpr Seconds kPopTime = 0.3f;
constexpr float kTakeOff = 2;  // the ease of a flight's start
constexpr Seconds kLeastFade = 0.1f;
constexpr Seconds kMostFade = 0.5f;  // a balloon that flies away is soon gone
constexpr Seconds kNextAfter = 0.7f;
constexpr Seconds kPopupDelay = 1;
constexpr float kTapLabelSize = 100;
constexpr float kNumberLabelSize = 200;
constexpr float kNumberParticleScale = 6;

// Where in the game node a number of this size may stand around `point`, nearest to it: inside
// the window and below the back button and the dots, so that the number next to a large balloon
// at the edge of its area is whole. `rise` is how far it will drift up.
Vec2 inView(Vec2 point, Size size, const Node& gameNode, float rise = 0) {
    Rect free = freeArea(gameNode).grown(-kEdgeMargin);
    free.size.height -= rise;
    const auto keep = [](float at, float half, float low, float high) {
        return low + half > high - half ? (low + high) / 2
                                        : std::clamp(at, low + half, high - half);
    };
    return {keep(point.x, size.width / 2, free.minX(), free.maxX()),
            keep(point.y, size.height / 2, free.minY(), free.maxY())};
}

// A number on a rounded plate, the two together in one node that rises and fades. Its size is the
// plate's, and its place the plate's middle.
struct Tag {
    Node* node;
    Size size;
};

constexpr char kNumberName[] = "number";  // every number on the field, a tap's, a count's

// `content` on a plate around `letters`, the width and the height of its letters, `padding` beyond
// them.
Tag addPlated(Node& parent, std::string_view name, Ref<Node> content, Size letters, Color plate,
              Vec2 at, float padding = kPlatePadding) {
    const float radius = letters.height / 2 + padding;
    const float half = std::max(0.0f, letters.width / 2 + padding - radius);
    const float rim = radius + kPlateRimWidth;
    const Size plateSize{2 * (half + rim), 2 * rim};
    Node* tag = parent.add(create<Node>(), {.at = at,
                                            .anchor = Anchor::Middle,
                                            .size = plateSize,
                                            .z = kNumberZ,
                                            .name = kNumberName});
    tag->setCascadeOpacity(true);
    const Vec2 middle = plateSize.middle();
    auto drawing = create<DrawNode>();
    drawing->drawSegment(middle - Vec2(half, 0), middle + Vec2(half, 0), rim, kPlateRim);
    drawing->drawSegment(middle - Vec2(half, 0), middle + Vec2(half, 0), radius, plate);
    tag->add(drawing);
    tag->add(content, {.at = middle, .anchor = Anchor::Middle, .name = std::string(name)});
    return {tag, plateSize};
}

Tag addTag(Node& parent, std::string_view name, int number, float size, Color color, Color plate,
           Vec2 at) {
    const Ref<Label> label =
        Label::create(std::to_string(number), {.font = defaultFont, .size = size, .color = color});
    const Size letters{label->width(), size};
    return addPlated(parent, name, label, letters, plate, at);
}

// What the numbers on the field other than `except` take, each up to where it rises.
std::vector<Rect> numbersOn(const Node& field, const Node* except) {
    std::vector<Rect> boxes;
    for (const Ref<Node>& child : field.children()) {
        if (child.get() == except || child->name() != kNumberName) continue;
        Rect box = child->boundingBox();
        box.size.height += kRise;
        boxes.push_back(box);
    }
    return boxes;
}

// Where in `area` an object that takes `reach` about its place, bobbing, lies whole in the window
// below the back button and the dots; the middle of that room where the object is too large for it.
Rect placesWithin(const Rect& area, const Rect& reach, const Node& gameNode) {
    const Rect free = freeArea(gameNode).grown(-kEdgeMargin);
    const auto within = [](float from, float to, float low, float high) {
        if (low > high) return std::pair{(low + high) / 2, (low + high) / 2};
        return std::pair{std::clamp(from, low, high), std::clamp(to, low, high)};
    };
    const auto [left, right] =
        within(area.minX(), area.maxX(), free.minX() - reach.minX(), free.maxX() - reach.maxX());
    const auto [bottom, top] =
        within(area.minY(), area.maxY(), free.minY() - reach.minY() + kBobHeight,
               free.maxY() - reach.maxY() - kBobHeight);
    return {left, bottom, right - left, top - bottom};
}

// The scale of a balloon of size `index` that is drawn at `smallest` at first and at `largest`
// once grown to its largest, and in proportion between.
float scaleOfSize(int index, float smallest, float largest) {
    const float grown = float(index - 1) / float(kBalloonSizes - 1);
    return smallest + (largest - smallest) * grown;
}

// Level 2's balloons at their first size, when they are drawn at `largest` at their last.
float smallestCrowdScale(float largest) {
    return std::max(kFirstCrowdScale, largest);
}

// What a balloon takes about its place at any of its sizes, string included, scaled so.
Rect largestBalloonBox(float smallest, float largest, float stringLength) {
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
        largestBalloonBox(smallestScale_, largestScale_, knotSprite ? knotSprite->height() : 0);
    return {position() + box.origin, box.size};
}

Ref<Scene> TappingScene::createScene(int level) {
    const Ref<TappingScene> layer = create<TappingScene>();
    layer->setLevel(level);
    return sceneWith(layer);
}

void TappingScene::init() {
    backgroundNode_ = add(create<Node>(), {.size = contentSize()});
    gameNode_ = add(createGameNode());
    addBackButton(*this);
    progressIndicator_ = addProgressIndicator(*this);
    // Every size is decoded now, so that a growing balloon never waits.
    for (int index = 1; index <= kBalloonSizes; ++index) {
        Sprite::create(fmt::format("Tapping/tg_balloon{}_base.png", index));
        Sprite::create(fmt::format("Tapping/tg_balloon{}_shading.png", index));
    }
}

void TappingScene::setLevel(int level) {
    level_ = level;
    const bool hasBubbles = level == 3;
    Sprite* background = backgroundNode_->add(createBackgroundSprite(
        hasBubbles ? "Tapping/tappinggame_grassbackground1.jpg" : "Tapping/tg_background1.jpg"));
    if (hasBubbles) {
        const Size sky = background->contentSize();
        moon_ = background->addIfAny(
            Sprite::create(kMoon),
            {.at = {sky.width * kMoonPlace.x, sky.height * kMoonPlace.y}, .name = "moon"});
        bubblePopEffect().preload();
    } else {
        balloonBlowEffect().preload();
        balloonFlyingEffect().preload();
    }
    if (level == 1 || level == 2) {
        progressIndicator_->setMax(kLevelGoals[level - 1]);
        progressIndicator_->setCurrent(flownCount_ + 1);
        if (level == 2) layOutCrowd();
        const int count = level == 1 ? 1 : kBalloonsAtOnce;
        for (int i = 0; i < count; ++i) placeBalloon(kBalloonTaps, kAreas[level - 1], false, 0);
    } else if (hasBubbles) {
        placeBalloon(1, kAreas[2], true, 0, Coming::AtOnce);
        for (int i = 1; i < kBubblesAtOnce; ++i) {
            placeBalloon(1, kAreas[2], true, 5 * randomFloat());
        }
    }
}

// The farthest of ten random points from what is already there, where the newcomer lies whole in
// the window below the back button and the dots. While the best of them would lie on another
// object or on the moon, more points are tried.
Vec2 TappingScene::freePlace(const Rect& area, const TappingBalloon& newcomer) const {
    const Rect reach = newcomer.largestBox();  // about its place: it still stands at the origin
    const Rect room = placesWithin(area, reach, *gameNode_);
    const std::optional<Rect> moon = moonBox();
    const auto liesOnAnother = [&](Vec2 point) {
        const Rect box = Rect{point + reach.origin, reach.size}.grown(kBubbleMargin + kBobHeight);
        return (moon && box.intersects(*moon)) ||
               std::ranges::any_of(balloons_, [&](const TappingBalloon* other) {
                   return box.intersects(other->largestBox());
               });
    };
    const auto anywhere = [&] {
        return Vec2{room.origin.x + room.size.width * randomFloat(),
                    room.origin.y + room.size.height * randomFloat()};
    };
    std::vector<Vec2> candidates(kCandidates);
    std::ranges::generate(candidates, anywhere);
    const Vec2 best = farthestFromTheOthers(candidates);
    for (int i = 0; i < kMoreCandidates && liesOnAnother(best); ++i) {
        if (const Vec2 point = anywhere(); !liesOnAnother(point)) return point;
    }
    return best;
}

// Five places across the room, high and low by turns, where five balloons at their largest lie
// side by side; a balloon that flies leaves its place to the next.
void TappingScene::layOutCrowd() {
    const Ref<Sprite> knot = Sprite::create(kKnot);
    const float stringLength = knot ? knot->height() : 0;
    const auto roomAt = [&](float scale) {
        const Rect largest = largestBalloonBox(smallestCrowdScale(scale), scale, stringLength);
        const Rect reach{largest.minX() - kCrowdJitter, largest.minY(),
                         largest.size.width + 2 * kCrowdJitter, largest.size.height};
        return std::pair{placesWithin(kAreas[1], reach, *gameNode_), reach};
    };
    const auto apart = [&](float scale) {
        const auto [room, reach] = roomAt(scale);
        return room.size.height - reach.size.height - 2 * kBobHeight >= kCrowdGap;
    };
    crowdScale_ = kLargestCrowdScale;
    while (crowdScale_ > kCrowdScaleStep && !apart(crowdScale_)) crowdScale_ -= kCrowdScaleStep;
    const Rect room = roomAt(crowdScale_).first;
    crowdPlaces_.clear();
    for (int i = 0; i < kBalloonsAtOnce; ++i) {
        const float across = float(i) / float(kBalloonsAtOnce - 1);
        crowdPlaces_.push_back(
            {room.minX() + across * room.size.width, i % 2 == 0 ? room.maxY() : room.minY()});
    }
}

// Of the five places, the one farthest from the balloons there, a little aside at random.
Vec2 TappingScene::freeCrowdPlace() const {
    return farthestFromTheOthers(crowdPlaces_) + Vec2{kCrowdJitter * (2 * randomFloat() - 1), 0};
}

// Of the points, the first of those whose nearest object already there lies farthest; the last
// point while there is none.
Vec2 TappingScene::farthestFromTheOthers(std::span<const Vec2> points) const {
    if (balloons_.empty()) return points.back();
    Vec2 best;
    float bestDistance = -1;
    for (const Vec2 point : points) {
        float nearest = std::numeric_limits<float>::max();
        for (const TappingBalloon* other : balloons_) {
            nearest = std::min(nearest, point.distance(other->position()));
        }
        if (nearest > bestDistance) {
            bestDistance = nearest;
            best = point;
        }
    }
    return best;
}

void TappingScene::placeBalloon(int tapTarget, Rect area, bool bubble, float delay, Coming coming) {
    const Ref<TappingBalloon> balloon = create<TappingBalloon>();
    if (level_ == 3) {
        balloon->setupBubble();
    } else {
        if (level_ == 2) balloon->setRestScales(smallestCrowdScale(crowdScale_), crowdScale_);
        balloon->setupBalloon(tapTarget, randomElement(kBalloonColors));
    }
    const Vec2 place = level_ == 2 ? freeCrowdPlace() : freePlace(area, *balloon);
    balloon->setPosition(place);
    balloon->balloonId = nextBalloonId_;
    const Seconds bob = 0.55f + 0.4f * randomFloat();
    balloon->run(forever(sequence(easeOut(moveBy(bob, {0, kBobHeight}), kBobRate),
                                  easeInOut(moveBy(2 * bob, {0, -2 * kBobHeight}), kBobRate),
                                  easeIn(moveBy(bob, {0, kBobHeight}), kBobRate))));
    TappingBalloon* added = gameNode_->add(balloon, {.opacity = 0});
    balloons_.push_back(added);
    ++nextBalloonId_;
    if (bubble) {
        const Seconds lifetime = 2.5f + 3.0f * float(100 - flownCount_) / 100;
        const Seconds comesAfter = coming == Coming::AtOnce ? 0.0f : delay + 0.5f * randomFloat();
        added->run(sequence(
            wait(comesAfter), fadeIn(0.2f), [added] { added->touchEnabled = true; }, wait(lifetime),
            fadeOut(0.2f), [this, added] { balloonFlown(added, false); }));
    } else {
        // A balloon already takes taps while it fades in; the end of the fade leaves a spring to
        // end by itself, which would otherwise take the next tap before the balloon has grown.
        added->run(sequence(fadeIn(0.3f + 0.5f * randomFloat()), [added] {
            if (!added->isSpringing()) added->touchEnabled = true;
        }));
    }
    added->onTap = [this, added] {
        AnswerLog{.game = "Tapping", .level = level_}.record(added->balloonId, added->tapCount,
                                                             added->tapTarget);
    };
    added->onComplete = [this, added] { balloonFlown(added, true); };
}

void TappingScene::riseAndGo(Node& node) const {
    node.run(sequence(moveBy(kRiseTime, {0, kRise}), removeSelf()));
}

// The count's own picture with a burst of stars, or else the number written out.
void TappingScene::showNumber(int number, Vec2 place) {
    if (const Ref<Sprite> picture =
            Sprite::create(fmt::format("Tapping/tapping_image_number_{}.png", number))) {
        const Tag tag = addPlated(*gameNode_, "count", picture, picture->contentSize(), kTapPlate,
                                  place, kCountPadding);
        tag.node->setPosition(countPlace(place, tag.size));
        if (const Ref<ParticleSystem> stars = ParticleSystem::create(kStarParticle)) {
            gameNode_->add(stars, {.at = tag.node->position(),
                                   .anchor = Anchor::Middle,
                                   .scale = kNumberParticleScale,
                                   .z = ++particleZOrder_});
        }
        riseAndGo(*tag.node);
        makeWayFor(*tag.node);
        return;
    }
    const Tag tag = addTag(*gameNode_, "count", number, kNumberLabelSize,
                           randomElement(kNumberColors), kCountPlate, place);
    tag.node->setPosition(countPlace(place, tag.size));
    riseAndGo(*tag.node);
    makeWayFor(*tag.node);
}

// The night's moon, in the game node's space.
std::optional<Rect> TappingScene::moonBox() const {
    if (!moon_) return std::nullopt;
    const Vec2 low = gameNode_->toLocal(moon_->toWorld({}));
    const Vec2 high = gameNode_->toLocal(moon_->toWorld(moon_->contentSize().at(Anchor::TopRight)));
    return Rect{low, Size(high.x - low.x, high.y - low.y)};
}

// Where a count of `size` stands about `place`: in view, and off the night's moon, which it would
// hide as it rises, below the moon or beside it, whichever lies nearer.
Vec2 TappingScene::countPlace(Vec2 place, Size size) const {
    const Vec2 at = inView(place, size, *gameNode_, kRise);
    if (!moon_) return at;
    const Rect moon = moonBox()->grown(kMoonClearance);
    const auto reach = [&](Vec2 point) {
        Rect box = Rect::around(point, size);
        box.size.height += kRise;
        return box;
    };
    if (!reach(at).intersects(moon)) return at;
    Vec2 best = at;
    float nearest = std::numeric_limits<float>::max();
    // Just clear of it, as edges that touch meet.
    const Size half = size / 2 + Size{1, 1};
    for (const Vec2 aside :
         {Vec2{at.x, moon.minY() - kRise - half.height}, Vec2{moon.minX() - half.width, at.y},
          Vec2{moon.maxX() + half.width, at.y}}) {
        const Vec2 shown = inView(aside, size, *gameNode_, kRise);
        if (reach(shown).intersects(moon) || shown.distance(at) >= nearest) continue;
        nearest = shown.distance(at);
        best = shown;
    }
    return best;
}

// A count is what the child reads now: the tap numbers still beside balloons go at once, and so
// do the earlier counts still rising, rather than stand beside it or half hidden under it, where
// fast pops would leave 7, 8 and 9 about a 10.
void TappingScene::makeWayFor(const Node& count) {
    std::vector<Ref<Node>> going;
    for (const Ref<Node>& child : gameNode_->children()) {
        if (child.get() != &count && child->name() == kNumberName) going.push_back(child);
    }
    for (const Ref<Node>& number : going) number->removeFromParent();
}

void TappingScene::placeNextAfterAWhile(Rect area, bool bubble) {
    const int target = bubble ? 1 : kBalloonTaps;
    run(sequence(wait(kNextAfter), [this, area, bubble, target] {
        progressIndicator_->setCurrent(flownCount_ + 1);
        placeBalloon(target, area, bubble, 0);
    }));
}

void TappingScene::balloonFlown(TappingBalloon* balloon, bool popped) {
    balloon->touchEnabled = false;
    const Vec2 place = balloon->position();
    if (const auto found = std::ranges::find(balloons_, balloon); found != balloons_.end()) {
        balloons_.erase(found);
    }
    if (level_ < 1 || level_ > 3 || hasEnded_) return;
    if (level_ == 3 && !popped) {
        balloon->removeFromParent();
        placeBalloon(1, kAreas[2], true, 1 + 2 * randomFloat());
        return;
    }
    balloon->runFlyAnimation();
    progressIndicator_->setCurrent(flownCount_ + 1, /*done=*/true);
    ++flownCount_;
    if (level_ == 3 && flownCount_ % 10 != 0) {
        const Tag tag = addTag(*gameNode_, "count", flownCount_, kTapLabelSize,
                               randomElement(kNumberColors), kCountPlate, place);
        tag.node->setPosition(countPlace(place, tag.size));
        riseAndGo(*tag.node);
        makeWayFor(*tag.node);
    } else {
        showNumber(level_ == 3 ? flownCount_ : kBalloonTaps * flownCount_, balloon->getCenter());
    }
    if (flownCount_ == kLevelGoals[level_ - 1]) return end();
    placeNextAfterAWhile(kAreas[level_ - 1], level_ == 3);
}

void TappingScene::end() {
    hasEnded_ = true;
    completeGameAfter(kPopupDelay);
}
