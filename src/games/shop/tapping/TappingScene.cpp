#include "games/shop/tapping/TappingScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "base/Palette.h"
#include "base/Random.h"
#include "engine/Actions.h"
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
constexpr TextOutline kTapLabelOutline{palette::kCream, 6};  // for a label over a balloon
constexpr float kTapFadeEase = 3;
constexpr float kEdgeMargin = 30;  // between a number and the window's edge or the frame's band
constexpr Size kTouchSizes[] = {{180, 210}, {210, 210}, {270, 270}, {290, 330}, {340, 390},
                                {385, 445}, {445, 515}, {530, 600}, {625, 705}, {770, 860}};
constexpr float kRectBelowCentre = 100;

constexpr char kKnot[] = "Tapping/tg_balloon_string_knot.png";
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
constexpr float kRise = 50;
constexpr Seconds kRiseTime = 0.7f;
constexpr Seconds kFlightTime = 2;
constexpr Seconds kPopTime = 0.3f;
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

Label* addLabel(Node& parent, int number, float size, Color color, Vec2 at) {
    return parent.add(
        Label::create(std::to_string(number), {.font = defaultFont, .size = size, .color = color}),
        {.at = at, .anchor = Anchor::Middle});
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
    listen({.began = [this](const Touch& touch) { return onBalloonTap(touch); }});
}

void TappingBalloon::setupBubble() {
    isBalloon = false;
    bodySprite =
        add(Sprite::create(fmt::format("Tapping/bubble_soap_{}.png", randomInt(1, kBubbleKinds))));
    const Size size = bodySprite->contentSize();
    touchRect = {-size.width / 2, -size.height / 2, size.width, size.height};
    tapTarget = 1;
    tapCount = 0;
    listen({.began = [this](const Touch& touch) { return onBubbleTap(touch); }});
}

// Beside a corner of the balloon, drifting up as it fades. A corner of a large balloon can lie
// beyond the screen's edge or under the dots: the label then stands just inside.
void TappingBalloon::showTapLabel() {
    const float dx = 100 * randomFloat() - 50;
    const float dy = 100 * randomFloat() - 50;
    const Vec2 corner{touchRect.origin.x + dx + (dx > 0 ? touchRect.size.width : 0),
                      touchRect.origin.y + dy + (dy > 0 ? touchRect.size.height : 0)};
    Label* label = addLabel(*this, tapCount, kTapLabelSize, kTapLabelColor, corner);
    label->setOutline(kTapLabelOutline);
    // Measured at the balloon's own size, to which a spring brings it back.
    label->setPosition(inView(position() + corner, label->contentSize(), *parent(), kRise) -
                       position());
    // Dark on the sky for most of its rise, and faded only at its end.
    label->run(
        sequence(together(moveBy(kRiseTime, {0, kRise}), easeIn(fadeOut(kRiseTime), kTapFadeEase)),
                 removeSelf()));
}

bool TappingBalloon::onBalloonTap(const Touch& touch) {
    if (!touchEnabled || !isVisibleWithAncestors()) return false;
    if (!touchRect.contains(toLocal(touch.location))) return false;
    ++tapCount;
    showTapLabel();
    if (onTap) onTap();
    if (tapCount < tapTarget) {
        blowing_.stop();
        blowing_ = balloonBlowEffect();
        blowing_.play();
        inflateBalloon(tapCount);
    } else if (tapCount == tapTarget && onComplete) {
        onComplete();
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
    bodySprite->setPicture(fmt::format("Tapping/tg_balloon{}_base.png", index));
    shadingSprite->setPicture(fmt::format("Tapping/tg_balloon{}_shading.png", index));
    const Size size = balloonTouchSize(index);
    touchRect = {-size.width / 2, -kRectBelowCentre, size.width, size.height};
    touchEnabled = false;
    setScale(scale() * kSpringScale);
    run(sequence(easeIn(scaleTo(kSpringTime, 1), kSpringRate), [this] { touchEnabled = true; }));
}

void TappingBalloon::runFlyAnimation() {
    touchEnabled = false;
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
    bodySprite->run(
        sequence(moveTo(kFlightTime, {0, winSize().height}), [this] { removeFromParent(); }));
    sounds().playEffectSound(flight);
    balloonFlyingEffect().play();
}

Vec2 TappingBalloon::getCenter() const {
    const Vec2 world = toWorld(touchRect.middle());
    return parent() ? parent()->toLocal(world) : world;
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
    backgroundNode_->add(createBackgroundSprite(
        hasBubbles ? "Tapping/tappinggame_grassbackground1.jpg" : "Tapping/tg_background1.jpg"));
    if (hasBubbles) {
        bubblePopEffect().preload();
    } else {
        balloonBlowEffect().preload();
        balloonFlyingEffect().preload();
    }
    if (level == 1 || level == 2) {
        progressIndicator_->setMax(kLevelGoals[level - 1]);
        progressIndicator_->setCurrent(flownCount_ + 1);
        const int count = level == 1 ? 1 : kBalloonsAtOnce;
        for (int i = 0; i < count; ++i) placeBalloon(kBalloonTaps, kAreas[level - 1], false, 0);
    } else if (hasBubbles) {
        for (int i = 0; i < kBubblesAtOnce; ++i) {
            placeBalloon(1, kAreas[2], true, 5 * randomFloat());
        }
    }
}

// The farthest of ten random points from what is already there.
Vec2 TappingScene::freePlace(const Rect& area) const {
    Vec2 best;
    float bestDistance = -1;
    for (int i = 0; i < kCandidates; ++i) {
        const Vec2 point{area.origin.x + area.size.width * randomFloat(),
                         area.origin.y + area.size.height * randomFloat()};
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

void TappingScene::placeBalloon(int tapTarget, Rect area, bool bubble, float delay) {
    const Vec2 place = freePlace(area);
    const Ref<TappingBalloon> balloon = create<TappingBalloon>();
    if (level_ == 3) {
        balloon->setupBubble();
    } else {
        balloon->setupBalloon(tapTarget, randomElement(kBalloonColors));
    }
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
        added->run(sequence(
            wait(delay + 0.5f * randomFloat()), fadeIn(0.2f),
            [added] { added->touchEnabled = true; }, wait(lifetime), fadeOut(0.2f),
            [this, added] { balloonFlown(added, false); }));
    } else {
        added->run(
            sequence(fadeIn(0.3f + 0.5f * randomFloat()), [added] { added->touchEnabled = true; }));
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
        gameNode_->add(picture, {.at = inView(place, picture->contentSize(), *gameNode_, kRise)});
        if (const Ref<ParticleSystem> stars = ParticleSystem::create(kStarParticle)) {
            gameNode_->add(stars, {.at = picture->position(),
                                   .anchor = Anchor::Middle,
                                   .scale = kNumberParticleScale,
                                   .z = ++particleZOrder_});
        }
        riseAndGo(*picture);
        return;
    }
    Label* label =
        addLabel(*gameNode_, number, kNumberLabelSize, randomElement(kNumberColors), place);
    label->setPosition(inView(place, label->contentSize(), *gameNode_, kRise));
    riseAndGo(*label);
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
        riseAndGo(
            *addLabel(*gameNode_, flownCount_, kTapLabelSize, randomElement(kNumberColors), place));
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
