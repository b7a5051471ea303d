/*
 * Builds the card's face, joins it to a partner or parts it, and tests whether two cards overlap
 * on screen. `setImage` also makes the holder of the shine, which `setLink` starts and stops, so
 * `setImage` or `createShiningParticle` must run before the first link. Once `setMatched` has run,
 * both overlap tests answer false for that card.
 */
#include "toolkit/matching/MatchingCard.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "toolkit/Labels.h"
#include "toolkit/ShiningParticles.h"

namespace matching {
namespace {

constexpr Seconds kShrinkTime = 0.3f;

// Spans two opposite corners, so the scale counts but the card must stand upright: 450 by 570 at
// scale 0.8 gives 360 by 456 in an unscaled parent.
Rect worldRect(const MatchingCard& card) {
    const Vec2 low = card.toWorld({0, 0});
    const Vec2 high = card.toWorld(card.contentSize().at(Anchor::TopRight));
    return {low, Size(high.x - low.x, high.y - low.y)};
}

}  // namespace

void MatchingCard::init(std::string pictureFolder) {
    pictureFolder_ = std::move(pictureFolder);
    setAnchor(Anchor::Middle);
    setCascadeOpacity(true);
}

void MatchingCard::setMatched() {
    matched_ = true;
    if (!drag_) return;
    drag_->letGo();
    drag_->setEnabled(false);
}

void MatchingCard::setImage(int /*problemNumber*/, int side, int pairNumber,
                            const std::string& imageName) {
    Ref<Node> picture = Sprite::create(pictureFolder_ + imageName);
    if (!picture) {
        picture = MavoUtil::createLabel(imageName, kLabelSize, {}, kLabelFont, Color::Black,
                                        Align::Left, VerticalAlign::Center);
    }
    const Size size = picture->contentSize();
    add(picture, {.at = size.middle(), .anchor = Anchor::Middle});
    pairNumber_ = pairNumber;
    side_ = side;
    // Must precede the shine, which is placed at the card's middle as it is at that moment.
    setContentSize(size);
    createShiningParticle();
}

// Sets this card's end of the link only; the partner needs its own call.
void MatchingCard::setLink(MatchingCard* partner) {
    partner_ = partner;
    linked_ = partner != nullptr;
    if (linked_) return startParticle();
    stopParticle();
    if (!isTouched()) run(ease(scaleTo(kShrinkTime, defaultScale_), curve::elasticOut()));
}

void MatchingCard::createShiningParticle() {
    particleHolder_ = add(createShiningParticles(), {.at = middle()});
}

void MatchingCard::startParticle() {
    startShining(*particleHolder_);
}

void MatchingCard::stopParticle() {
    stopShining(*particleHolder_);
}

bool MatchingCard::isTouchedIn(Vec2 point) const {
    return boundingBox().contains(point);
}

bool shouldBecomePair(const MatchingCard* a, const MatchingCard* b) {
    if (!a || !b || a->isMatched() || b->isMatched()) return false;
    return worldRect(*a).intersects(worldRect(*b));
}

bool shouldKeepAsPair(const MatchingCard* a, const MatchingCard* b) {
    return shouldBecomePair(a, b);
}

}  // namespace matching
