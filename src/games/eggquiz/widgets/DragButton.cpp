/*
 * Moves an answer card between its home and the slots. Draggable reports the touch, the card
 * updates its link with a slot, and settle then glides it to wherever that link says. The owner's
 * callbacks run last, so that they see the final links.
 */
#include "games/eggquiz/widgets/DragButton.h"

#include "base/Notify.h"
#include "engine/Actions.h"
#include "games/eggquiz/Style.h"
#include "games/eggquiz/widgets/PushButton.h"

namespace EggQuiz {
namespace {

constexpr Vec2 kShadeOffset{0, -20};
constexpr Vec2 kLift{0, 20};             // the face rises by this, and the shade sinks
constexpr float kLabelRiseShare = 0.1f;  // of the font size
constexpr Seconds kGlideTime = 0.1f;
constexpr Seconds kFadeInDelay = 0.3f;
constexpr Seconds kFadeInTime = 0.5f;
constexpr Seconds kFadeOutTime = 0.3f;

enum ActionTag { kGlideTag, kFadeTag };

}  // namespace

void DragButton::init(const std::string& text, Setup setup) {
    setup_ = std::move(setup);
    const Size size = setup_.size;
    apply({.anchor = Anchor::Middle, .size = size, .name = "dragButton"});
    setCascadeOpacity(true);
    shadeSprite_ =
        add(partSlices("pretest-answer-normal-shade.png", size), {.at = middle() + kShadeOffset});
    normalSprite_ = add(partSlices(kCardPicture, size), {.at = middle()});
    activeSprite_ = add(partSlices(kLitCardPicture, size), {.at = middle(), .visible = false});
    label_ = addCardLabel(*this, text, setup_.fontSize, kLabelRiseShare * setup_.fontSize);

    // Above the copy that it leaves at home, which is added as it is picked.
    drag_ = Draggable::attach(*this, {.canPick = [this] { return canBePicked(); },
                                      .onLift = [this](bool lifted) { setHeld(lifted); },
                                      .onPick = [this] { pickUp(); },
                                      .onMove = [this] { notify(setup_.onMove); },
                                      .onDrop = [this] { drop(drag_->touch()); },
                                      .onCancel = [this] { cancel(); },
                                      .comesToFront = false});
}

void DragButton::setOriginalPos(Vec2 position) {
    homePosition_ = position;
    setPosition(position);
}

void DragButton::fadeIn() {
    for (Node* node : std::initializer_list<Node*>{this, label_}) {
        // The card is fully visible after 0.8 s. The tag lets fadeOut stop this, as both would
        // otherwise set the opacity at once.
        node->setOpacity(0);
        node->run(sequence(wait(kFadeInDelay), ::fadeIn(kFadeInTime)), kFadeTag);
    }
}

void DragButton::fadeOut() {
    // Set first, so that the card no longer counts as in the tray and can't be picked while it
    // fades. The slot link is not undone here, so this is for cards without a slot.
    removing_ = true;
    stopActions(kFadeTag);
    label_->stopActions(kFadeTag);
    run(sequence(::fadeOut(kFadeOutTime), removeSelf()));
    label_->run(::fadeOut(kFadeOutTime));
}

bool DragButton::canBePicked() const {
    // A card that glides to a slot may be caught on its way, but one that glides home may not.
    const bool fliesHome = !slot_ && hasAction(kGlideTag);
    return !removing_ && !fliesHome;
}

void DragButton::pickUp() {
    // The copy is added before this card comes to the front, so the held card is drawn above it
    // and follows it among the children.
    if (duplicate_) leaveCopyAtHome();
    stopActions(kGlideTag);
    bringToFront();
}

void DragButton::drop(const Touch& touch) {
    // The finger's location decides, whereas the light while hovering follows the card's middle.
    if (Slot* target = slotUnder(touch.location)) {
        takeSlot(*target);
    } else if (slot_) {
        slot_->releaseButton();
    }
    settle();
    setup_.onDrop();
}

void DragButton::cancel() {
    // The slot link is left alone, so a card taken from a slot glides back there.
    for (Slot* slot : setup_.slots) slot->disableOver();
    settle();
    if (setup_.onCancel) setup_.onCancel();
}

void DragButton::leaveCopyAtHome() {
    DragButton* copy = parent()->add(create<DragButton>(text(), setup_));
    copy->setOriginalPos(homePosition_);
    copy->fadeIn();
}

void DragButton::setHeld(bool held) {
    // The shifts are relative, so lifting and lowering must alternate or the parts drift away.
    const Vec2 shift = held ? kLift : -kLift;
    shadeSprite_->setPosition(shadeSprite_->position() - shift);
    normalSprite_->setPosition(normalSprite_->position() + shift);
    label_->setPosition(label_->position() + shift);
}

// Puts out the light of each slot that it tries.
Slot* DragButton::slotUnder(Vec2 world) {
    for (Slot* slot : setup_.slots) {
        slot->disableOver();
        if (slot->contains(world)) return slot;
    }
    return nullptr;
}

// A card that is in the way changes places with this one.
void DragButton::takeSlot(Slot& target) {
    DragButton* displaced = target.button();
    // Read before registerButton, which undoes this link. If A from slot 1 lands on B in slot 2, B
    // moves to slot 1; if A came from the tray, B goes home.
    Slot* origin = slot_;
    target.registerButton(this);
    if (!displaced || displaced == this) return;
    if (origin) origin->registerButton(displaced);
    // A card under another finger settles when that finger lets go.
    if (!displaced->drag_->isHeld()) displaced->settle();
}

void DragButton::settle() {
    stopActions(kGlideTag);
    run(moveTo(kGlideTime, slot_ ? slot_->position() : homePosition_), kGlideTag);
}

}  // namespace EggQuiz
