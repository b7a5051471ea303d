/*
 * Builds the sprites of slots and cards and swaps a card between its small tray form and its large
 * dragged form. A card keeps three siblings in the parent node: a shadow that marks its home, the
 * small card that the finger moves, and the large card that is seen on the way. A pick shows the
 * large card at the small one's place; a cancelled pick sends both back to the shadow. placeInTray
 * has to come first, since the way back reads the shadow's position.
 */
#include "games/arithmetic/fishtank/FishTankCards.h"

#include "base/ContentError.h"
#include "engine/Actions.h"
#include "games/arithmetic/fishtank/FishTankObjects.h"

namespace {

constexpr char kSlot[] = "FishTank/fishgame_greenboard_slot.png";
constexpr char kSmallCard[] = "FishTank/fishgame_card_small.png";
constexpr char kShadow[] = "FishTank/fishgame_card_small_with_shadow.png";
constexpr char kLargeCard[] = "FishTank/fishgame_card_large.png";
constexpr char kDepth[] = "FishTank/fishgame_card_large_with_depth.png";
constexpr char kMinus[] = "FishTank/fishgame_minus.png";
constexpr float kLargeMinusScale = 1.4f;
constexpr float kLabelSize = 116;
constexpr Color kLabelColor{69, 69, 69};
// Of the card: two digits shrink to it and keep some air at its rims, as one digit has.
constexpr float kLabelWidth = 0.76f;
constexpr float kLabelDrop = 10;  // digits sit a little low; signs in the middle
constexpr Seconds kPickTime = 0.1f;

Ref<Sprite> required(const char* picture) {
    Ref<Sprite> sprite = Sprite::create(picture);
    if (!sprite) throw ContentError("The fish tank's picture {} is missing", picture);
    return sprite;
}

// Digits sit 10 below the card's middle, plus and equals signs exactly in it. On a card 200 wide
// the box is 152 wide, and longer text shrinks to fit.
Label* addLabel(Sprite& card, const std::string& value) {
    const float drop = value == "+" || value == "=" ? 0 : kLabelDrop;
    return card.add(Label::create(value, {.font = kFishTankFont,
                                          .size = kLabelSize,
                                          .color = kLabelColor,
                                          .box = {card.width() * kLabelWidth, 0},
                                          .align = Align::Center,
                                          .verticalAlign = VerticalAlign::Center,
                                          .shrinkToFit = true}),
                    {.at = card.middle() - Vec2{0, drop}});
}

}  // namespace

FishTankSlotObject::FishTankSlotObject(Node& parent) {
    slotSprite = parent.add(required(kSlot));
}

FishTankSlotObject::~FishTankSlotObject() {
    slotSprite->removeFromParent();
}

FishTankCardObject::FishTankCardObject(Node& parent, const std::string& cardValue)
    : value(cardValue) {
    shadowCard = parent.add(required(kShadow));
    smallCard = parent.add(required(kSmallCard));
    largeCard = parent.add(required(kLargeCard), {.visible = false});
    // Opacity passes down to the label, minus sign and depth picture, so setOpacity and fadeIn
    // need only handle the three cards.
    smallCard->setCascadeOpacity(true);
    largeCard->setCascadeOpacity(true);
    depthCard = largeCard->add(required(kDepth), {.at = largeCard->middle(), .z = -1});
    // Minus is a picture, so both labels stay null; FishTankScene::readPhase2 tells a minus card
    // by its null smallLabel.
    if (value == "-") {
        smallMinus = smallCard->add(required(kMinus), {.at = smallCard->middle()});
        largeMinus = largeCard->add(required(kMinus),
                                    {.at = largeCard->middle(), .scale = kLargeMinusScale});
    } else {
        smallLabel = addLabel(*smallCard, value);
        largeLabel = addLabel(*largeCard, value);
    }
    largeCard->setScale(trayScale());
}

FishTankCardObject::~FishTankCardObject() {
    for (Sprite* sprite : {shadowCard, smallCard, largeCard}) sprite->removeFromParent();
}

float FishTankCardObject::trayScale() const {
    return shadowCard->width() / largeCard->width();
}

void FishTankCardObject::setOpacity(int opacity) {
    for (Sprite* sprite : {shadowCard, smallCard, largeCard}) sprite->setOpacity(opacity);
}

void FishTankCardObject::fadeIn(Seconds delay, Seconds duration) {
    for (Sprite* sprite : {shadowCard, smallCard, largeCard}) {
        // The leading :: reaches the engine's action, which the method of the same name hides
        // here.
        sprite->run(sequence(wait(delay), ::fadeIn(duration)));
    }
}

void FishTankCardObject::placeInTray(Vec2 position) {
    shadowCard->setPosition(position);
    smallCard->setPosition(position);
    largeCard->setPosition(position);
}

void FishTankCardObject::setCardTouched() {
    smallCard->setVisible(false);
    // A return glide or shrink still running would pull against the new position and scale.
    largeCard->stopAllActions();
    largeCard->setPosition(smallCard->position());
    largeCard->setVisible(true);
    largeCard->run(scaleTo(kPickTime, 1));
    largeCard->setZOrder(1);
}

void FishTankCardObject::setCardTouchCancel() {
    smallCard->setPosition(shadowCard->position());  // let go wherever the finger took it
    largeCard->setZOrder(0);
    largeCard->stopAllActions();
    // The tag marks the glide as running, and letTake refuses a new pick until it ends.
    largeCard->run(moveTo(kPickTime, smallCard->position()), kReturnTag);
    largeCard->run(sequence(scaleTo(kPickTime, smallCard->width() / largeCard->width()), hide()));
    // Waits as long as the large card shrinks, so that one appears as the other hides.
    smallCard->run(sequence(wait(kPickTime), show()));
}
