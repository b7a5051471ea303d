#include "toolkit/touch/Draggable.h"

#include "base/Notify.h"
#include "engine/Actions.h"
#include "toolkit/Reach.h"
#include "toolkit/touch/Listeners.h"

namespace {

constexpr float kGlideRate = 2;
constexpr Seconds kPullTime = 0.12f;

}  // namespace

Draggable* Draggable::attach(Node& piece, DragRules rules) {
    piece.addComponent(create<Draggable>(std::move(rules)));
    return piece.component<Draggable>(kName);
}

void Draggable::onAdd() {
    restingPlace_ = owner()->position();
    listening_ = owner()->listen({.began = [this](const Touch& touch) { return pick(touch); },
                                  .moved = [this](const Touch& touch) { follow(touch); },
                                  .ended = [this](const Touch&) { release(); },
                                  .cancelled = [this](const Touch&) { cancel(); },
                                  .oneFinger = true});
}

void Draggable::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (!enabled) cancel();
}

void Draggable::letGo() {
    if (std::exchange(isHeld_, false) && rules.onLift) rules.onLift(false);
}

void Draggable::snap() {
    if (std::exchange(isSnapped_, true)) return;
    owner()->stop(glide_);
    if (target) owner()->setPosition(target->at);
    letGo();
    notify(rules.onSnap);
}

void Draggable::returnHome(Seconds duration) {
    letGo();
    glideTo(home.value_or(restingPlace_), duration);
}

void Draggable::pullIntoReach() {
    if (const std::optional<Vec2> place = placeWithinReach(*owner())) glideTo(*place, kPullTime);
}

void Draggable::glideTo(Vec2 place, Seconds duration) {
    owner()->stop(glide_);
    glide_ = owner()->run(easeOut(moveTo(duration, place), kGlideRate));
}

bool Draggable::pick(const Touch& touch) {
    Node& piece = *owner();
    if (!isEnabled_ || isSnapped_ || !piece.isVisibleWithAncestors()) return false;
    if (!(rules.isHit ? rules.isHit(touch.location) : piece.contains(touch.location))) return false;
    if (rules.canPick && !rules.canPick()) return false;

    if (!piece.hasAction(glide_)) restingPlace_ = piece.position();
    piece.stop(glide_);
    isHeld_ = true;
    if (rules.comesToFront) piece.bringToFront();
    if (rules.onLift) rules.onLift(true);
    notify(rules.onPick);
    return true;
}

void Draggable::follow(const Touch& touch) {
    const Node* parent = owner()->parent();
    if (!isHeld_ || !parent) return;
    const Vec2 wanted = owner()->position() + dragStep(*parent, touch);
    owner()->setPosition(rules.confine ? rules.confine(wanted) : wanted);
    notify(rules.onMove);
    if (isHeld_ && fits(DragMoment::Moving)) snap();
}

void Draggable::release() {
    if (!isHeld_) return;
    letGo();
    if (fits(DragMoment::Released)) {
        snap();
    } else {
        notify(rules.onDrop);
    }
}

void Draggable::cancel() {
    if (!isHeld_) return;
    letGo();
    owner()->setPosition(home.value_or(restingPlace_));
    notify(rules.onCancel);
}

bool Draggable::fits(DragMoment moment) const {
    if (rules.fits) return rules.fits(moment);
    if (!target) return false;
    const bool isMoving = moment == DragMoment::Moving;
    const float reach = isMoving ? target->reachWhileMoving : target->reachOnRelease;
    return owner()->position().distance(target->at) < reach;
}
