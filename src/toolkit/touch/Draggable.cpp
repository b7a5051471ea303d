/*
 * Turns the touches on a node into a drag. `pick` tests the touch and takes the turn, `follow`
 * moves the piece and may snap it, and `release` or `putBack` ends the drag. These ends go through
 * `letGo`, which clears `isHeld_`, so phases that still arrive for a finished drag do nothing. The
 * resting place noted at the pick is what a cancelled or returning piece goes back to, unless
 * `home` is set.
 */
#include "toolkit/touch/Draggable.h"

#include "base/Notify.h"
#include "engine/Actions.h"
#include "toolkit/Reach.h"
#include "toolkit/touch/Listeners.h"

namespace {

constexpr float kGlideRate = 2;
constexpr Seconds kPullTime = 0.12f;

}  // namespace

// A box of 40 by 120 with a least size of 100 by 100 becomes 100 by 120.
Rect touchAreaAround(const Rect& box, Size least) {
    return Rect::around(box.middle(), {std::max(box.size.width, least.width),
                                       std::max(box.size.height, least.height)});
}

Draggable* Draggable::attach(Node& piece, DragRules rules) {
    piece.addComponent(create<Draggable>(std::move(rules)));
    return piece.component<Draggable>(kName);
}

void Draggable::onAdd() {
    restingPlace_ = owner()->position();
    listening_ = owner()->listen({.began = [this](const Touch& touch) { return pick(touch); },
                                  .moved = [this](const Touch& touch) { follow(touch); },
                                  .ended =
                                      [this](const Touch& touch) {
                                          // Stored before the drag ends, so that the rules'
                                          // callbacks find where the finger lifted.
                                          touch_ = touch;
                                          release();
                                      },
                                  .cancelled =
                                      [this](const Touch& touch) {
                                          touch_ = touch;
                                          putBack();
                                      },
                                  .oneFinger = true});
}

bool DragTurn::isTaken() const {
    return isHeldByGame_ || (holder_ && holder_->owner() && holder_->owner()->isOnStage());
}

void DragTurn::pass() {
    holder_ = nullptr;
    isHeldByGame_ = false;
}

Draggable::~Draggable() {
    // The turn keeps only a plain pointer to its holder, which must not outlast the piece.
    giveUpTurn(/*always=*/true);
}

void Draggable::onRemove() {
    listening_.remove();
    giveUpTurn(/*always=*/true);
}

void Draggable::giveUpTurn(bool always) {
    // Only the holder can give up the turn; another piece's end leaves it alone.
    if (rules.turn && rules.turn->holder_ == this && (always || !rules.keepsTurn)) {
        rules.turn->holder_ = nullptr;
    }
}

void Draggable::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (!enabled) putBack();
}

void Draggable::letGo() {
    // The flag falls before the callbacks, so one that ends the drag again returns here at once.
    if (!std::exchange(isHeld_, false)) return;
    giveUpTurn(/*always=*/false);
    if (rules.onLift) rules.onLift(false);
}

void Draggable::snap() {
    if (std::exchange(isSnapped_, true)) return;
    owner()->stop(glide_);
    // The piece is on its target before `letGo` reports the end of the lift. A snap without a drag
    // skips that report but still calls `onSnap`.
    if (target) owner()->setPosition(target->at);
    letGo();
    notify(rules.onSnap);
}

void Draggable::returnHome(Seconds duration) {
    letGo();
    glideTo(restingPlaceHere(), duration);
}

void Draggable::pullIntoReach() {
    if (const std::optional<Vec2> place = placeWithinReach(*owner())) glideTo(*place, kPullTime);
}

void Draggable::glideTo(Vec2 place, Seconds duration) {
    owner()->stop(glide_);
    glide_ = owner()->run(easeOut(moveTo(duration, place), kGlideRate));
}

Rect Draggable::touchBox() const {
    const Node& piece = *owner();
    if (!rules.touchArea || !piece.parent()) return piece.worldBox();
    const Rect area = rules.touchArea();
    const Vec2 low = piece.parent()->toWorld(area.origin);
    const Vec2 high = piece.parent()->toWorld(area.at(Anchor::TopRight));
    // Uniting the two corners gives a proper box even where a mirrored parent swaps them.
    return Rect{low, {}}.united(Rect{high, {}});
}

bool Draggable::isHit(Vec2 world) const {
    if (rules.isHit) return rules.isHit(world);
    if (rules.touchArea) return touchBox().contains(world);
    return owner()->contains(world);
}

bool Draggable::pick(const Touch& touch) {
    Node& piece = *owner();
    if (!isEnabled_ || isSnapped_ || !piece.parent() || !piece.isVisibleWithAncestors()) {
        return false;
    }
    if (!isHit(touch.location)) return false;
    if (rules.turn && rules.turn->isTaken()) return false;
    // Asked last, only for a touch that would otherwise be taken.
    if (rules.canPick && !rules.canPick()) return false;

    // A piece caught in mid-glide is not at rest. One gliding from 300 home to 0 and caught at 120
    // must still go back to 0, so the earlier place is kept.
    if (!piece.hasAction(glide_)) {
        restingPlace_ = piece.position();
        restingPlaceInTheWorld_ = piece.parent()->toWorld(restingPlace_);
        pickedIn_ = piece.parent();
    }
    piece.stop(glide_);
    // The drag's state is complete before the callbacks run, as they may read the touch or end the
    // drag.
    touch_ = touch;
    isHeld_ = true;
    if (rules.turn) rules.turn->holder_ = this;
    if (rules.comesToFront) piece.bringToFront();
    if (rules.onLift) rules.onLift(true);
    notify(rules.onPick);
    return true;
}

void Draggable::follow(const Touch& touch) {
    const Node* parent = owner()->parent();
    if (!isHeld_ || !parent) return;
    touch_ = touch;
    // Moves by the finger's step rather than to the finger, so the piece keeps its offset from it.
    const Vec2 wanted = owner()->position() + dragStep(*parent, touch);
    owner()->setPosition(rules.confine ? rules.confine(wanted) : wanted);
    notify(rules.onMove);
    // `onMove` may have ended the drag, which must then not snap.
    if (isHeld_ && fits(DragMoment::Moving)) snap();
}

void Draggable::release() {
    if (!isHeld_) return;
    // The lift ends before the fit is judged, so the `letGo` within `snap` finds nothing left to
    // do.
    letGo();
    if (fits(DragMoment::Released)) {
        snap();
    } else {
        notify(rules.onDrop);
    }
}

void Draggable::putBack() {
    if (!isHeld_) return;
    letGo();
    // `onLift(false)` has already run by now, with the piece still where the finger left it.
    if (rules.cancelPutsBack) owner()->setPosition(restingPlaceHere());
    notify(rules.onCancel);
}

// Where the piece last lay at rest, in the space of its parent now, which may not be the one that
// it was picked in.
Vec2 Draggable::restingPlaceHere() const {
    if (home) return *home;
    const Node* parent = owner()->parent();
    if (!parent || !pickedIn_ || parent == pickedIn_) return restingPlace_;
    // With unscaled parents, a place at 20 in a parent at 100 is 120 in the world, and so 70 in a
    // new parent at 50.
    return parent->toLocal(restingPlaceInTheWorld_);
}

bool Draggable::fits(DragMoment moment) const {
    if (rules.fits) return rules.fits(moment);
    if (!target) return false;
    const bool isMoving = moment == DragMoment::Moving;
    const float reach = isMoving ? target->reachWhileMoving : target->reachOnRelease;
    // The distance must be less than the reach, so a reach left at 0 never fits: with only
    // `reachOnRelease` set, the piece snaps on release alone.
    return owner()->position().distance(target->at) < reach;
}
