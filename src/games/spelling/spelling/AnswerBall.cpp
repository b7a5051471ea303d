/*
 * Lets a ball be dragged, with an active look laid over a passive one, and sends it home when it
 * is let go. The drag handlers set the look first and tell the owner last. The node's position and
 * PositionInWorldSpace mirror each other: setPosition() updates the chain, and an update of the
 * chain moves the node.
 */
#include "games/spelling/spelling/AnswerBall.h"

#include "base/Notify.h"
#include "engine/Actions.h"
#include "games/spelling/spelling/MainDepot.h"
#include "toolkit/touch/TargetDragBody.h"
#include "toolkit/touch/TargetTouchBody.h"

namespace zavedorovu::spelling {
namespace {

constexpr int kActiveZ = 10;
constexpr int kPassiveZ = 0;

}  // namespace

void AnswerBall::init(BallSize size) {
    size_ = size;
    clearInternals();
    refreshComponents();
    refreshChildNodes();
}

void AnswerBall::clearInternals() {
    setContentSize(defaultSizeForActiveBall(size_));  // never the smaller of the two looks
    setCascadeOpacity(true);
    LetterSound = {};
    HitSound = MainDepot().soundForCardHit(MainDepot::kAnyHitSound);

    Letter.callback = [this](const std::string& letter) {
        // Builds both looks anew with the active one hidden, even in the middle of a drag.
        refreshChildNodes();
        LetterSound = MainDepot::soundForLetterName(letter);
    };
    Opacity.callback = [this](std::uint8_t opacity) { setOpacity(opacity); };
    PositionInWorldSpace.callback = [this](Vec2 point) { moveToWorldPoint(point); };
}

void AnswerBall::refreshComponents() {
    removeAllComponents();
    TargetDragBody* drag = bodyOf<TargetDragBody>(*this);
    drag->touchDidBeginHandlers.push_back([this](const Touch& touch) {
        makeActive();
        LetterSound.play();
        notify(OnDragDidBegin, touch);
        return true;
    });
    drag->touchDidMoveHandlers.push_back(
        [this](const Touch& touch) { notify(OnDragDidMove, touch); });
    drag->touchDidEndHandlers.push_back([this](const Touch& touch) {
        makePassive();
        notify(OnDragDidEnd, touch);
    });
    bodyOf<TargetTouchBody>(*this)->touchDidCancelHandlers.push_back([this](const Touch& touch) {
        makePassive();
        notify(OnDragDidCancel, touch);
    });
}

void AnswerBall::refreshChildNodes() {
    removeAllChildren();
    ActiveBall = DummyBall::addTo(*this, size_, BallKind::ActiveAnswer, Letter);
    ActiveBall->apply({.opacity = 0, .z = kActiveZ});
    PassiveBall = DummyBall::addTo(*this, size_, BallKind::PassiveAnswer, Letter);
}

void AnswerBall::makeActive() {
    // Ends a flight home still under way, and with it the pending drop to kPassiveZ, so that a
    // ball caught again stays on top.
    stopAllActions();
    ActiveBall->setOpacity(kOpaque);
    setZOrder(kActiveZ);
}

void AnswerBall::makePassive() {
    stopAllActions();
    ActiveBall->setOpacity(0);
    // Without a parent there is no space in which to reckon the way home, so the ball stays where
    // it is.
    if (!parent()) return;
    // Reckoned once, at the start: a later change of the home does not bend this flight.
    const Vec2 home = parent()->toLocal(PassivePositionInWorldSpace.value);
    // The z-order drops only on arrival, so that the ball flies above those at rest.
    run(sequence(moveTo(kReturnTime, home), [this] { setZOrder(kPassiveZ); }));
}

void AnswerBall::setPosition(Vec2 position) {
    Node::setPosition(position);
    if (!parent()) return;
    const Vec2 point = parent()->toWorld(position);
    // The update calls moveToWorldPoint(), which finds the ball already in place and returns, so
    // the two setters do not chase each other.
    if (point != PositionInWorldSpace.value) PositionInWorldSpace.update(point);
}

// Past the ball's own setter: with rounding, the two spaces need never come to agree.
void AnswerBall::moveToWorldPoint(Vec2 point) {
    if (!parent() || parent()->toWorld(position()) == point) return;
    Node::setPosition(parent()->toLocal(point));
}

}  // namespace zavedorovu::spelling
