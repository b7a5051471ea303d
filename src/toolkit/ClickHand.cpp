/*
 * Moves a hand between a raised and a pressed position and swaps its picture at each stroke. Both
 * the endless tap and the single strokes go through play, which stops the previous motion first.
 */
#include "toolkit/ClickHand.h"

#include "engine/Actions.h"
#include "toolkit/Motions.h"

namespace {

constexpr char kRestingHand[] = "tutorial_image_guideHand_normal.png";
constexpr char kTouchingHand[] = "tutorial_image_guideHand_touch.png";

constexpr Vec2 kRaised{0, 0};
constexpr Vec2 kPressed{-10, -20};
constexpr Seconds kStrokeTime = 0.35f;

Action strokeTo(Vec2 position) {
    return easeOut(moveTo(kStrokeTime, position), kGentleEase);
}

}  // namespace

bool ClickHand::init() {
    setCascadeOpacity(true);
    hand_ = addIfAny(Sprite::create(kRestingHand), {.anchor = Anchor::BottomLeft});
    // The other methods use hand_ unchecked, so a failed init must not be followed by them.
    if (!hand_) return false;
    apply({.anchor = Anchor::TopLeft, .size = hand_->contentSize()});
    return true;
}

void ClickHand::startAnimation() {
    // Passes false because the sequence does the moving; an animated call would stop this very
    // loop.
    play(forever(sequence([this] { pressAnimation(false); }, strokeTo(kPressed),
                          [this] { releaseAnimation(false); }, strokeTo(kRaised))));
}

void ClickHand::pressAnimation(bool animated) {
    hand_->setPicture(kTouchingHand);
    // Starts from the opposite end, wherever an interrupted stroke left the hand.
    hand_->setPosition(kRaised);
    if (animated) play(strokeTo(kPressed));
}

void ClickHand::releaseAnimation(bool animated) {
    hand_->setPicture(kRestingHand);
    hand_->setPosition(kPressed);
    if (animated) play(strokeTo(kRaised));
}

void ClickHand::play(Action action) {
    stopAnimation();
    hand_->run(std::move(action));
}
