/*
 * Shows a hole whose ball can drop out and come back. A ball that leaves is hidden, not removed,
 * and its visibility is what tells an empty slot from a filled one. ejectBall() leaves it out of
 * place; fillSlot() puts it back in the middle, shows it and tells the owner.
 */
#include "games/spelling/spelling/BallSlot.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "games/spelling/spelling/MainDepot.h"

namespace zavedorovu::spelling {
namespace {

constexpr char kSmallHole[] = "/GameBoard/spelling_frame_hole_xsmall.png";
constexpr char kLargeHole[] = "/GameBoard/spelling_frame_hole.png";

constexpr Seconds kFallTime = 0.8f;
constexpr float kFallRate = 2;
// A ball that fades drifts this far at most sideways, and once to twice this far down.
constexpr Vec2 kFadingDrift{10, 110};

}  // namespace

void BallSlot::init(BallSize size) {
    size_ = size;
    clearInternals();
    refreshChildNodes();
}

void BallSlot::clearInternals() {
    setContentSize(defaultSize(size_));
    setCascadeOpacity(true);
    // A new letter builds a new ball, so it also fills an empty slot, without a call of
    // OnSlotFilled.
    Letter.callback = [this](const std::string&) { refreshChildNodes(); };
}

void BallSlot::refreshChildNodes() {
    removeAllChildren();
    const char* hole = size_ == BallSize::Small ? kSmallHole : kLargeHole;
    add(Sprite::create(MainDepot().asset(hole)), {.at = middle(), .name = "hole"});
    ball_ = add(create<CorrectBall>(size_), {.at = middle(), .anchor = Anchor::Middle});
    ball_->Letter.follow(Letter);
}

void BallSlot::fillSlot() {
    if (!ball_ || !empty()) return;
    ball_->apply({.at = middle(), .visible = true});
    if (OnSlotFilled) OnSlotFilled();
}

void BallSlot::ejectBall() {
    // The fadeIn(0) after hiding restores the opacity unseen; without it a ball that had faded out
    // would come back invisible.
    if (ball_) ball_->run(sequence(actionForFall(), hide(), fadeIn(0)));
}

Action BallSlot::actionForFall() const {
    const Vec2 from = ball_->position();
    if (!MainDepot::allowFadeInOutForAnswerBall()) {
        return easeIn(moveTo(kFallTime, {from.x, -MainDepot::gameSize().height}), kFallRate);
    }
    // Draws of 0.5 and 1.5 give a drift of 5 sideways and 165 down.
    const float across = kFadingDrift.x * randomFloat(-1, 1);
    const float down = kFadingDrift.y * randomFloat(1, 2);
    return together(easeOut(moveTo(kFallTime, from + Vec2{across, -down}), kFallRate),
                    fadeOut(kFallTime));
}

}  // namespace zavedorovu::spelling
