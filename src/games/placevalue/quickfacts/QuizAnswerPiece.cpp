/*
 * Builds the answer gem from layered sprites, turns touches into a choice and plays its two
 * endings. `init` lays down the shadow, the crack and the fragments, the last two unseen at first;
 * `setTexture` then adds the gem, and `setNumber` puts the number on it. That order matters,
 * because the number and both endings use the gem sprite. Either ending marks the piece finished
 * and closes it to touches before its actions start. The shared sound and movement helpers of
 * quick facts are defined here too.
 */
#include "games/placevalue/quickfacts/QuizAnswerPiece.h"

#include <cmath>

#include "base/Notify.h"
#include "engine/Actions.h"
#include "games/placevalue/quickfacts/QuickFactsSpace.h"

using namespace QuickFactsSceneSpace;

namespace {

constexpr Vec2 kShadowOffset{10, -15};
constexpr int kShadowOpacity = 140;
constexpr float kPressedScale = 0.85f;
constexpr float kNumberSize = 110;
// Above the gem's middle, nearer its widest cut: in the middle a number of two digits reached the
// slanting lower facets on both sides.
constexpr float kNumberRise = 18;
constexpr Color kNumberColour{0, 0, 0, 204};
constexpr int kGemZ = 10;
constexpr float kShake = 5;
constexpr Seconds kShakeDelay = 0.1f;
constexpr Seconds kCrackGrow = 0.2f, kCrackFade = 0.1f;
constexpr Seconds kFragmentWait = 0.5f, kFragmentFlight = 0.3f, kFragmentPause = 0.1f;
constexpr Seconds kFragmentFade = 0.5f, kFragmentGrow = 0.1f;
constexpr float kFragmentEase = 2;

}  // namespace

// Level 3 gives "games/quickfacts/sounds/correct_3.m4a".
SoundEffect QuickFactsSceneSpace::rightEffect(int level) {
    return SoundEffect(fmt::format("{}{}.m4a", correctSoundPrefix, level));
}

// The target is the absolute scale 1, so the node must be set smaller beforehand for any growth to
// be seen.
Action QuickFactsSceneSpace::getActionAppear(Seconds delay, Seconds duration) {
    return sequence(wait(delay), ease(scaleTo(duration, 1), curve::bounceOut));
}

Action QuickFactsSceneSpace::getActionDisAppear(Seconds delay, Seconds duration) {
    return sequence(wait(delay), fadeOut(duration));
}

// The offsets add up to zero, which brings the node back. With amplitude 5 it stands at -5, 0, 5,
// 0, -5, 0, 5, 0 from its start, in 8 × 0.025 = 0.2 seconds after the delay.
Action QuickFactsSceneSpace::getActionShake(Seconds delay, float amplitude) {
    constexpr Seconds kStep = 0.025f;
    std::vector<Action> steps{wait(delay)};
    for (const float side : {-1, 1, 1, -1, -1, 1, 1, -1}) {
        steps.push_back(moveBy(kStep, {side * amplitude, 0}));
    }
    return sequence(steps);
}

void QuizAnswerPiece::init() {
    // This sprite is not added to the piece; it lends its size, so the piece has its bounds and
    // middle before `setTexture` is called.
    const Ref<Sprite> measure = Sprite::create(picture("gem_0.png"));
    if (measure) setContentSize(measure->contentSize());
    setAnchor(Anchor::Middle);
    shadowSprite = add(Sprite::create(picture("gem_shadow.png")),
                       {.at = middle() + kShadowOffset, .opacity = kShadowOpacity});
    crackTimer = add(ProgressTimer::create(picture("gem_off.png")), {.at = middle(), .opacity = 0});
    crackTimer->setMidpoint({0.5f, 0.5f});
    crackTimer->setBarChangeRate({1, 1});
    crackTimer->setPercentage(0);
    for (int k = 0; k < 6; ++k) {
        // The pictures are numbered from 1 and the array from 0. Scale 0 hides the fragments until
        // the gem breaks.
        fragmentSprites[std::size_t(k)] =
            add(Sprite::create(picture(fmt::format("effects/gem_off/gem_off_{}.png", k + 1))),
                {.at = middle(), .scale = 0});
    }

    // The bounding box is in the parent's coordinates, so the touch is converted to the same
    // space. Without a parent there is nothing to convert to, and the touch counts as outside.
    const auto isOn = [this](const Touch& touch) {
        return parent() && boundingBox().contains(parent()->toLocal(touch.location));
    };
    listen({.began =
                [this, isOn](const Touch& touch) {
                    if (!touchEnabled || !isOn(touch)) return false;
                    setScale(kPressedScale);
                    return true;
                },
            .ended =
                [this, isOn](const Touch& touch) {
                    // Checked again on release, so a gem that was closed while the finger was down
                    // is not chosen.
                    if (!touchEnabled) return;
                    setScale(1);
                    if (isOn(touch)) notify(onSelect);
                },
            .cancelled = [this](const Touch&) { setScale(1); },
            .oneFinger = true});
}

// The first call creates the sprite; later ones swap its picture, which keeps its place and the
// pointer that the other methods use.
void QuizAnswerPiece::setTexture(int level) {
    const std::string file = picture(fmt::format("gem_{}.png", level));
    if (gemSprite) {
        gemSprite->setPicture(file);
        return;
    }
    gemSprite = add(Sprite::create(file), {.z = kGemZ});
    gemSprite->setPosition(gemSprite->middle());
}

void QuizAnswerPiece::setNumber(const std::string& text) {
    numberText = text;
    numberLabel =
        add(Label::create(text, {.font = numberFont, .size = kNumberSize, .color = kNumberColour}),
            {.at = gemSprite->middle() + Vec2{0, kNumberRise}, .z = kGemZ});
}

// The gem, shadow and number shake and fade from 0.1 to 0.3 seconds, while the crack spreads over
// them and is gone at 0.6. The fragments wait until 0.5, fly until 0.8, rest until 0.9 and have
// faded at 1.4.
void QuizAnswerPiece::PlayActionBreak() {
    finished = true;
    touchEnabled = false;
    crackTimer->run(sequence(together(progressTo(kCrackGrow, 100), fadeIn(kCrackFade),
                                      getActionShake(kShakeDelay, kShake)),
                             getActionDisAppear(0.1f, 0.2f)));
    for (Node* part : {static_cast<Node*>(gemSprite), static_cast<Node*>(shadowSprite),
                       static_cast<Node*>(numberLabel)}) {
        part->run(together(getActionShake(kShakeDelay, kShake), getActionDisAppear(0.1f, 0.2f)));
    }
    // The fragments fly a third of the gem's width, cut to a whole number, in directions 60
    // degrees apart. A gem 200 wide gives a reach of 66, so fragment 1 ends about 33 right of and
    // 57 above the gem's position.
    const float reach = std::trunc(gemSprite->width() / 3);
    const Vec2 from = gemSprite->position();
    for (int k = 0; k < 6; ++k) {
        const float angle = float(k) * 60 * float(M_PI) / 180;
        const Vec2 to = from + Vec2(reach * std::cos(angle), reach * std::sin(angle));
        fragmentSprites[std::size_t(k)]->run(
            sequence(wait(kFragmentWait),
                     together(scaleTo(kFragmentGrow, 1),
                              easeOut(moveTo(kFragmentFlight, to), kFragmentEase)),
                     wait(kFragmentPause), fadeOut(kFragmentFade)));
    }
}

// The combo passed in is not used. The shadow and the number are gone after 0.2 seconds, the gem
// itself after 0.4.
void QuizAnswerPiece::PlayActionRight(int) {
    finished = true;
    touchEnabled = false;
    gemSprite->run(getActionDisAppear(0.1f, 0.3f));
    shadowSprite->run(getActionDisAppear(0.1f, 0.1f));
    numberLabel->run(getActionDisAppear(0.1f, 0.1f));
}
