/*
 * Builds a card from three stacked copies of one picture and a label, and moves it between the
 * game area and a car. Two links are kept in step: the card's `train` and the car's `loadedCard`.
 * `setType` must come before any call that moves the card, since it makes the images and the drag
 * those calls use.
 */
#include "games/sentences/soundtrain/SoundCard.h"

#include "base/MavoUtil.h"
#include "base/Notify.h"
#include "engine/Actions.h"
#include "games/sentences/soundtrain/SoundTrain.h"
#include "toolkit/Fonts.h"
#include "toolkit/Labels.h"

namespace zavedorovu::soundtrain {
namespace {

constexpr char kShortCard[] = "SoundTrain/train_card_surface.png";
constexpr float kFontSize = 140;
constexpr Color kTextColor{54, 54, 54};
constexpr float kLabelRise = 10;
constexpr float kLift = 5;
constexpr Seconds kLoadTime = 0.1f;
constexpr int kLoadTag = 1;

}  // namespace

void SoundCard::init() {
    train = nullptr;
    onPickUp = nullptr;
    onDrop = nullptr;
    touchEnabled = true;
}

void SoundCard::setType(std::string type) {
    type_ = std::move(type);
    std::string picture = kShortCard;
    // A piece such as "sh" turns "train_card_surface.png" into "train_card_long_surface.png".
    if (!isShortPiece(type_)) MavoUtil::replaceAll(picture, "_card", "_card_long");

    bottomImage_ = add(Sprite::create(picture));
    middleImage_ = add(Sprite::create(picture));
    surfaceImage_ = add(Sprite::create(picture));
    setContentSize(surfaceImage_->contentSize());
    setAnchor(Anchor::Middle);
    for (Sprite* image : {bottomImage_, middleImage_, surfaceImage_}) image->setPosition(middle());

    makeDraggable();
    add(MavoUtil::createLabel(type_, kFontSize, {}, kBoldFont, kTextColor, Align::Center,
                              VerticalAlign::Center),
        {.at = surfaceImage_->position() + Vec2{0, kLabelRise}, .anchor = Anchor::Middle});
}

// The card's middle jumps under the finger and follows it.
void SoundCard::makeDraggable() {
    drag_ = Draggable::attach(
        *this, {.canPick = [this] { return touchEnabled; },
                .onPick = [this] { notify(onPickUp); },
                .confine = [this](Vec2) { return parent()->toLocal(drag_->touch().location); },
                .onDrop = [this] { notify(onDrop); },
                .onCancel = [this] { notify(onCancel); },
                .comesToFront = false});
}

void SoundCard::moveInTurnWith(std::shared_ptr<DragTurn> turn) {
    drag_->rules.turn = std::move(turn);
}

// Leaves `train` set, so that a drop can still tell which car the card came from; `onTrain_` alone
// says that it has left. The car's link is cleared only while it still points to this card.
void SoundCard::unload(Node& newParent) {
    // Stops a slide onto a car that is still under way, whose last step would otherwise put the
    // card back on that car.
    stopActions(kLoadTag);
    if (onTrain_ && train && train->loadedCard == this) train->loadedCard = nullptr;
    onTrain_ = false;
    bottomImage_->setVisible(true);
    middleImage_->setVisible(true);
    // Measured before the card leaves its old parent, whose transform it needs.
    const Vec2 place = newParent.toLocal(toWorld(middle()));
    const Ref<SoundCard> keep(this);
    removeFromParent(Cleanup::No);
    newParent.add(keep, {.at = place});
}

// Both links are set at once, before the slide ends, so a check made right after the drop already
// counts this card.
void SoundCard::loadOnTrain(SoundTrain* car) {
    train = car;
    car->loadedCard = this;
    const Vec2 target = parent()->toLocal(car->toWorld(car->loadPoint()));
    changePickUpState(false);
    bottomImage_->setVisible(false);
    middleImage_->setVisible(false);
    onTrain_ = true;
    run(sequence(moveTo(kLoadTime, target),
                 [this] {
                     if (!train) return;
                     const Ref<SoundCard> keep(this);
                     removeFromParent(Cleanup::No);
                     train->add(keep, {.at = train->loadPoint()});
                 }),
        kLoadTag);
}

// Lifted, the face and the middle rise by 5 while the bottom goes 5 right and 5 down. Lowering
// only centres the images again and leaves their visibility to the caller.
void SoundCard::changePickUpState(bool up) {
    const Vec2 centre = middle();
    if (up) {
        surfaceImage_->setPosition(centre + Vec2{0, kLift});
        middleImage_->setPosition(centre + Vec2{0, kLift});
        bottomImage_->setPosition(centre + Vec2{kLift, -kLift});
        bottomImage_->setVisible(true);
        middleImage_->setVisible(true);
    } else {
        for (Sprite* image : {bottomImage_, middleImage_, surfaceImage_}) {
            image->setPosition(centre);
        }
    }
}

}  // namespace zavedorovu::soundtrain
