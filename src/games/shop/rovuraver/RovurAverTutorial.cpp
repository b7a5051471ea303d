// The two hints of the mango shop's first problem in its tutorial level: a hand that taps the
// closed box of ten, then a hand that carries a mango from it to the tray.
#include "engine/Actions.h"
#include "games/shop/rovuraver/RovurAverScene.h"

namespace RovurAver {
namespace {

constexpr char kHandOpen[] = "LineMatching/tutorial_image_guideHand_normal.png";
constexpr char kHandPressing[] = "LineMatching/tutorial_image_guideHand_touch.png";
constexpr Seconds kTapBeat = 0.5f;
constexpr Seconds kDragStart = 0.3f;
constexpr Seconds kPressBeat = 0.2f;
constexpr Seconds kDragTime = 0.8f;
constexpr Seconds kDragHold = 1.1f;
constexpr int kFifthEmptySlot = 5;

}  // namespace

Ref<Node> RovurAverScene::hintLayer() const {
    const Ref<Node> layer = create<Node>();
    // Copies the placing of gameNode_, so that a hint lying beside it in the scene has the same
    // coordinates and scale as the pieces it points at.
    layer->apply({.at = gameNode_->position(),
                  .anchor = gameNode_->anchor(),
                  .size = gameNode_->contentSize(),
                  .scale = gameNode_->scale()});
    return layer;
}

void RovurAverScene::drawTutorialLayerStep1() {
    if (level_ != kTutorialLevel || index_ != 0) return;
    // Added to the scene before the hand is placed, as the conversion from world coordinates
    // depends on where the layer stands.
    hint1_ = add(hintLayer());
    hand_ = hint1_->add(Sprite::create(kHandOpen),
                        {.at = hint1_->toLocal(getFistLeftBoxWorldPositionForTutorial()),
                         .anchor = Anchor::TopLeft});
    // The hand is looked up at each beat: a dragged mango may have taken it away.
    const auto showHand = [this](const char* picture) {
        return [this, picture] {
            if (hand_) hand_->setPicture(picture);
        };
    };
    // One tap a second: open for half of it, pressing for the other half.
    hint1_->run(forever(
        sequence(wait(kTapBeat), showHand(kHandPressing), wait(kTapBeat), showHand(kHandOpen))));
}

void RovurAverScene::drawTutorialLayerStep2() {
    if (level_ != kTutorialLevel || index_ != 0) return;
    hint2_ = add(hintLayer());
    // Both ends are worked out once, so the hand keeps to this path even if mangoes change places
    // meanwhile.
    const Vec2 left = hint2_->toLocal(getLeftWorldPositionForTutorial());
    const Vec2 right = hint2_->toLocal(getRightWorldPositionForTutorial());
    hand_ = hint2_->add(Sprite::create(kHandOpen), {.at = left, .anchor = Anchor::TopLeft});
    // The hand can be held directly here, unlike in the first hint: the loop runs on hint2_, and
    // removeHand takes that away together with the hand.
    Sprite* hand = hand_;
    hint2_->run(forever(sequence(
        wait(kDragStart), [hand] { hand->setPicture(kHandPressing); }, wait(kPressBeat),
        [hand, right] { hand->run(moveTo(kDragTime, right)); }, wait(kDragHold),
        [hand] { hand->setPicture(kHandOpen); }, wait(kPressBeat),
        [hand, left] { hand->setPosition(left); })));
}

// The hand and the second hint go once a mango is moved.
void RovurAverScene::removeHand() {
    // The first hint's layer stays, with its loop finding no hand. Opening a box looks for that
    // layer, so the second hint still comes after an early drag.
    if (hand_) {
        hand_->stopAllActions();
        hand_->removeFromParent();
        hand_ = nullptr;
    }
    if (hint2_) {
        hint2_->removeFromParent();
        hint2_ = nullptr;
    }
}

void RovurAverScene::endHints() {
    removeHand();
    if (hint1_) {
        hint1_->removeFromParent();
        hint1_ = nullptr;
    }
}

Vec2 RovurAverScene::getFistLeftBoxWorldPositionForTutorial() const {
    for (const Box* box : boxes_) {
        // The left side is added first and its closed ten before the rest, so for a first operand
        // above ten this is the closed box to be tapped.
        if (!box->isOnTray) return worldOf(*box);
    }
    return {};
}

Vec2 RovurAverScene::getLeftWorldPositionForTutorial() const {
    for (const Box* box : boxes_) {
        if (box->isOnTray || box->isFull()) continue;
        int empty = 0;
        for (const MangoSlot* slot : box->slots) {
            // The count starts afresh in each box, so a box with fewer than five free slots is
            // passed over. Without a match the default position is returned.
            if (!slot->mango && ++empty == kFifthEmptySlot) return worldOf(*slot);
        }
    }
    return {};
}

Vec2 RovurAverScene::getRightWorldPositionForTutorial() const {
    for (const Box* box : boxes_) {
        if (!box->isOnTray || box->isFull() || box->isShowCover()) continue;
        for (const MangoSlot* slot : box->slots) {
            // The guide box has no slots from setBoxes, so the hand is led to the first free slot
            // of the box that takes single mangoes.
            if (!slot->mango) return worldOf(*slot);
        }
    }
    return {};
}

}  // namespace RovurAver
