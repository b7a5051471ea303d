#include "games/shop/tapping/TappingScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "games/shop/tapping/TappingNumbers.h"
#include "toolkit/AnswerLog.h"
#include "toolkit/GameFrame.h"

using namespace TappingSceneSpace;
using namespace tapping;

namespace {

const Rect kAreas[] = {{780, 500, 1000, 500}, {280, 300, 2000, 1000}, {280, 300, 2000, 1200}};
constexpr Color kBalloonColors[] = {{240, 58, 58},  {240, 95, 165}, {240, 200, 58},
                                    {250, 115, 60}, {110, 190, 70}, {110, 40, 130}};
constexpr Color kNumberColors[] = {
    {247, 233, 133}, {140, 255, 250}, {255, 200, 230}, {100, 252, 154}};
// A count's picture, a line of the pack's lettering, stands on the taps' cream plate, since no one
// colour of letters reads on every balloon. Its digits reach the picture's sides: the plate leaves
// them more room, about 16 pixels in a window of 1024 x 768, where 18 left them 4 from its rim.
constexpr float kCountPadding = 40;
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

// The night's moon is a picture of its own, which the bubbles keep clear of. It stands where
// the night's picture leaves its light, as shares of that picture's width and height.
constexpr char kMoon[] = "Tapping/tappinggame_moon.png";
constexpr Vec2 kMoonPlace{0.84f, 0.78f};
constexpr float kMoonClearance = 20;  // between the moon and a count
constexpr char kStarParticle[] = "common/effects/particle/star_particle.plist";
constexpr int kCandidates = 10;
constexpr int kBalloonsAtOnce = 5;
constexpr int kBubblesAtOnce = 6;
constexpr int kLevelGoals[] = {3, 10, 100};

constexpr float kBobHeight = 10;
constexpr float kBobRate = 1.2f;
constexpr Seconds kNextAfter = 0.7f;
constexpr Seconds kPopupDelay = 1;
constexpr float kBubbleCountSize = 100;
constexpr float kNumberLabelSize = 200;
constexpr float kNumberParticleScale = 6;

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

// Level 2's balloons at their first size, when they are drawn at `largest` at their last.
float smallestCrowdScale(float largest) {
    return std::max(kFirstCrowdScale, largest);
}

}  // namespace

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
    const auto roomAt = [&](float scale) {
        const Rect largest = TappingBalloon::reachAtAnySize(smallestCrowdScale(scale), scale);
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
        const Tag tag = addTag(*gameNode_, "count", flownCount_, kBubbleCountSize,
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
