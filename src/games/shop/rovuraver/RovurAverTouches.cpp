// What a touch on a mango, a box or a card does in the mango shop.
#include <algorithm>
#include <limits>

#include "base/AARect.h"
#include "engine/Actions.h"
#include "games/shop/rovuraver/RovurAverScene.h"
#include "locale/GameSoundManager.h"
#include "toolkit/GameFrame.h"

namespace RovurAver {
namespace {

constexpr char kMangoPickSound[] = "Common/Sounds/Effect/Mango_Pick.m4a";
constexpr char kMangoDropSound[] = "Common/Sounds/Effect/Mango_Drop.m4a";
constexpr char kCardPickSound[] = "NumberTrain/Sounds/Matrix_ClickBlock.m4a";
constexpr char kCardRightSound[] = "NumberTrain/Sounds/Matrix_RightAnswer.m4a";
constexpr char kCardWrongSound[] = "FishTank/Sounds/Matrix_WrongMove.m4a";
constexpr char kTraySound[] = "Common/Sounds/Effect/Result_RightAnswer.m4a";

// Must agree with the ten in the scene's own file, which decides how many slots an ordinary box
// has.
constexpr int kTen = 10;
// The same scale as the cards in the row, so that the copy left in a blank matches the card that
// was dragged.
constexpr float kCardScale = 0.8f;
constexpr Seconds kHomeTime = 0.1f;
constexpr Seconds kIntoSlotTime = 0.05f;
constexpr Seconds kOpenDelay = 0.5f;
constexpr Seconds kTrayDelay = 0.4f;
constexpr Seconds kTrayTime = 0.5f;
constexpr float kTrayTravel = 1500;
constexpr Seconds kCardLandTime = 0.1f;
constexpr float kLandingScale = 0.5f;
constexpr Seconds kLandingMove = 0.01f;
constexpr Seconds kLandingGrow = 0.2f;
constexpr Seconds kCardHomeTime = 0.18f;
// Marks a card's way back, so that a new one can stop an older one without touching its other
// actions.
constexpr int kMovingTag = 7;

// Into another parent, where it stays in the same place of the world.
void carryInto(Node& node, Node& parent) {
    // The world place has to be read before the node leaves its parent, and the reference keeps
    // the node alive while it has none.
    const Vec2 world = worldOf(node);
    const Ref<Node> kept(&node);
    node.removeFromParent(Cleanup::No);
    parent.add(kept, {.at = parent.toLocal(world)});
}

}  // namespace

void RovurAverScene::bindingMangoEvent(Mango* mango) {
    mango->onTouchBegan = [mango] {
        sounds().playEffectSound(kMangoPickSound);
        mango->bringToFront();
    };
    // Any dragged mango ends the hint, whether or not it reaches a box.
    mango->onTouchMoved = [this](Vec2) { removeHand(); };
    mango->onTouchEnded = [this, mango] { dropMango(*mango); };
    // Home again, as after a drop that nothing takes, without its sound.
    mango->onTouchCancelled = [this, mango] { sendMangoHome(*mango); };
}

// Picks the nearest of the boxes that the mango overlaps, or none. Closed and guide boxes are not
// left out here; dropMango turns the mango back from both, from the first by its cover and from
// the second for want of a free slot.
Box* RovurAverScene::targetBoxOf(const Mango& mango) const {
    const AARect mangoBox = worldRect(mango);
    const Vec2 at = worldOf(mango);
    Box* nearest = nullptr;
    float distance = std::numeric_limits<float>::max();
    for (Box* box : boxes_) {
        if (!worldRect(*box).intersection(mangoBox)) continue;
        const float d = worldOf(*box).distance(at);
        if (d < distance) {
            distance = d;
            nearest = box;
        }
    }
    return nearest;
}

// A mango does not know its slot, so the slots are searched; null means it lies in none.
MangoSlot* RovurAverScene::slotOf(const Mango& mango) const {
    for (const Box* box : boxes_) {
        for (MangoSlot* slot : box->slots) {
            if (slot->mango == &mango) return slot;
        }
    }
    return nullptr;
}

void RovurAverScene::sendMangoHome(Mango& mango) {
    // The turn passes only on arrival, so no other piece can be picked up while this one is
    // moving.
    animateMove(&mango, kHomeTime, mango.homePosition, [this] { turn_->pass(); });
}

void RovurAverScene::dropMango(Mango& mango) {
    sounds().playEffectSound(kMangoDropSound);
    Box* target = targetBoxOf(mango);
    MangoSlot* oldSlot = slotOf(mango);
    if (!target || target->isShowCover()) return sendMangoHome(mango);
    MangoSlot* empty = nullptr;
    for (MangoSlot* slot : target->slots) {
        // Reaching its own slot first means the box has no earlier gap. A mango from the fourth
        // slot goes home if the first three are taken, but moves up if the second is free.
        if (slot == oldSlot) return sendMangoHome(mango);  // it lies before any free place
        if (!slot->mango) {
            empty = slot;
            break;
        }
    }
    if (!empty) return sendMangoHome(mango);

    const Vec2 place = gameNode_->toLocal(worldOf(*empty));
    animateMove(&mango, kIntoSlotTime, place, [this] { turn_->pass(); });
    // The slots and homePosition are brought up to date at once, not on landing, because the
    // fullness tests below read the slots.
    mango.homePosition = place;
    empty->mango = &mango;
    if (oldSlot) oldSlot->mango = nullptr;
    // Asked before the closing of a ten: in 15 - 10 the tray box has ten slots, and when full it
    // must leave with the tray and not get a lid.
    if (target->isOnTray && trayIsFull()) return moveTray();  // input waits for the move
    if (int(target->slots.size()) == kTen && target->isFull()) closeFullBox(*target);
    // Opens input before animateMove's own timer does. The turn still keeps other mangoes and
    // cards from being lifted until this one lands.
    setPreventTouches(false);
}

// Its ten mangoes go into it, and the lid comes down; no mango or card is picked up until it has.
void RovurAverScene::closeFullBox(Box& box) {
    // Taken anew for the lid, since the mango that was just dropped is removed below before its
    // short move is over.
    turn_->hold();
    for (MangoSlot* slot : box.slots) {
        Mango* mango = slot->mango;
        // The slots must all be filled, as each mango is used unchecked. List and slot let go of
        // it before it is removed, and as this includes the mango just dropped, dropMango must not
        // use it after this call.
        std::erase(mangoes_, mango);
        slot->mango = nullptr;
        mango->removeFromParent();
    }
    box.bringToFront();
    box.showCover(true, true);
}

void RovurAverScene::bindingBoxEvent(Box* box) {
    box->onStartParticle = [this](Vec2 world) { startParticle(world); };
    box->onStopParticle = [this] { stopParticle(); };
    box->onTouchBegan = [this, box] {
        // Mangoes are children of gameNode_, so a closed box is lifted into the same parent while
        // it is dragged and no longer moves within the box layer.
        if (box->isShowCover()) carryInto(*box, *gameNode_);
    };
    const auto putDown = [this, box](bool cancelled) {
        // Has to come first: homePosition and the guide's position are in the box layer's
        // coordinates, and the box's own position can be compared with them only once it is back
        // there.
        carryInto(*box, *boxLayer_);
        if (box->isShowCover() && box->position() == box->homePosition) return;
        Box* guide = nullptr;
        for (Box* each : boxes_) {
            // With the guide at (550, 250), a box let go at (200, 100) is about 381 away and is
            // taken; its home at (-550, 250) is 1100 away. At most one guide exists on a board, so
            // the first match is also the last.
            if (each->isGuideBox && each->position().distance(box->position()) <= kGuideReach) {
                guide = each;
            }
        }
        if (!guide || cancelled) return animateMove(box, kHomeTime, box->homePosition, {});
        animateMove(box, kIntoSlotTime, guide->position(), {});
        // From now on the closed ten counts as part of the tray: it is locked in place, leaves
        // with it in moveTray, and fills the guide's share in trayIsFull.
        box->isOnTray = true;
        box->isMovable = false;
        box->isTouchable = false;
        guide->isGuideFilled = true;
        if (trayIsFull()) moveTray();
    };
    box->onTouchEnded = [putDown] { putDown(false); };
    box->onTouchCancelled = [putDown] { putDown(true); };
    box->onCloseTouchBegan = [box] { box->animateCloseButton(true); };
    box->onCloseTouchEnded = [this, box] {
        box->animateCloseButton(false);
        // Keeps the box from being tapped again during the half second before it opens.
        box->isTouchable = false;
        // The box may be gone with its board by then.
        run(sequence(wait(kOpenDelay), [this, weakBox = Weak<Box>(box)] {
            Box* opened = weakBox.get();
            if (!opened) return;
            if (hint1_) {
                hint1_->removeFromParent();
                hint1_ = nullptr;
                removeHand();
                // Drawn before the mangoes are added, because the hint aims at the fifth empty
                // slot and the opened box still has all of its slots empty here. The old hand is
                // removed first, as this sets hand_ anew.
                drawTutorialLayerStep2();
            }
            opened->showCover(false, true);
            // Without closing at ten, or the box would be covered again at once.
            addMangos(opened, kTen, false);
        }));
    };
}

bool RovurAverScene::trayIsFull() const {
    for (const Box* box : boxes_) {
        if (box->isGuideBox && !box->isGuideFilled) return false;
        // A closed box on the tray has empty slots but stands for ten, so it is not asked to be
        // full. For 15 - 13 the guide must have its ten and the other box its 3 mangoes, in
        // whichever order they come.
        if (box->isOnTray && !box->isShowCover() && !box->isFull()) return false;
    }
    return true;
}

void RovurAverScene::moveTray() {
    run(sequence(wait(kTrayDelay), [] { sounds().playEffectSound(kTraySound); }));
    // A window wider than the game would still show the plate's left edge after the usual
    // travel: there it goes as far as leaves it out of sight.
    float travel = kTrayTravel;
    if (tray_) {
        // The tray's left edge is at -50, so a view reaching to 2000 needs a travel of 2050, while
        // one reaching to 1400 keeps the usual 1500.
        travel = std::max(travel, visibleArea(*boxLayer_).maxX() - tray_->boundingBox().minX());
    }
    const auto leave = [travel](Node& node) {
        // Every part waits and travels alike, so tray, boxes and mangoes move as one though each
        // is run by itself. The 0.4 second wait also lets the last piece settle, which takes 0.05.
        node.run(sequence(wait(kTrayDelay), easeInOut(moveBy(kTrayTime, {travel, 0}), 3)));
    };
    if (tray_) leave(*tray_);
    for (Box* box : boxes_) {
        if (!box->isOnTray) continue;
        leave(*box);
        for (MangoSlot* slot : box->slots) {
            if (slot->mango) leave(*slot->mango);
        }
    }
}

void RovurAverScene::resetBlankSlotEffect() {
    for (BlankSlot* blank : blanks_) blank->setSelectEffect(false);
}

BlankSlot* RovurAverScene::nearestBlank(const NumberCard& card, bool onlyAccepting) const {
    BlankSlot* nearest = nullptr;
    float distance = kReach;
    const Vec2 at = worldOf(card);
    for (BlankSlot* blank : blanks_) {
        // With onlyAccepting a nearer blank that wants another digit is passed over: for 12, a 2
        // let go closest to the first blank still goes to the second if that is within 180.
        if (blank->isFilled || (onlyAccepting && blank->answer != card.getNumberString())) continue;
        const float d = worldOf(*blank).distance(at);
        if (d < distance) {
            distance = d;
            nearest = blank;
        }
    }
    return nearest;
}

void RovurAverScene::bindingCardEvent(NumberCard* card) {
    card->onTouchBegan = [this, card] {
        sounds().playEffectSound(kCardPickSound);
        ghostCard_->setNumberString(card->getNumberString());
        // The ghost takes the card's place before the drag begins; sendCardHome and dropCard
        // return the card to it.
        ghostCard_->apply({.at = card->position(), .visible = true});
        card->bringToFront();
    };
    card->onTouchMoved = [this, card] {
        // The digit is not looked at, so the highlight shows where the card would fall and not
        // whether it is right. The blank is kept for the record of a wrong answer.
        targetBlank_ = nearestBlank(*card, /*onlyAccepting=*/false);
        if (!targetBlank_) return resetBlankSlotEffect();
        for (BlankSlot* blank : blanks_) blank->setSelectEffect(blank == targetBlank_);
    };
    card->onTouchEnded = [this, card] { dropCard(*card); };
    // Home again, as after a drop that nothing takes, without its sound and record.
    card->onTouchCancelled = [this, card] {
        resetBlankSlotEffect();
        sendCardHome(*card);
    };
}

void RovurAverScene::sendCardHome(NumberCard& card) {
    // Stops an earlier way back, so that two moves do not pull at the card and only one passes the
    // turn.
    card.stopActions(kMovingTag);
    card.run(sequence(ease(moveTo(kCardHomeTime, ghostCard_->position()), curve::exponentialOut),
                      [this] {
                          turn_->pass();
                          ghostCard_->setVisible(false);
                      }),
             kMovingTag);
}

void RovurAverScene::dropCard(NumberCard& card) {
    resetBlankSlotEffect();
    BlankSlot* blank = nearestBlank(card, /*onlyAccepting=*/true);
    if (!blank) {
        // A card let go within 100 of its place counts as put back: no sound and no record.
        // Farther off it is a wrong answer, recorded against the blank it was last held over, if
        // there was one.
        if (card.position().distance(ghostCard_->position()) > kFarFromHome) {
            sounds().playEffectSound(kCardWrongSound);
            writeGameLog(&card, targetBlank_);
        }
        return sendCardHome(card);
    }
    // Set before isSolved is asked and the answer is recorded, as both read it.
    blank->isFilled = true;
    // The blank gets a copy and the card itself goes back to the row, so that an answer such as 11
    // can use the same digit twice.
    const Ref<NumberCard> placed = create<NumberCard>();
    placed->initWithNumberString(card.getNumberString(), kCardScale);
    placed->isTouchable = false;
    placed->apply({.at = sentenceRow_->toLocal(worldOf(card)), .anchor = Anchor::Middle});
    placed->run(ease(moveTo(kCardLandTime, blank->position()), curve::backOut));
    // The board is locked as soon as the last blank is filled, because onSolve comes only after
    // the card is back. The next problem makes new pieces, so nothing has to be unlocked.
    if (isSolved()) {
        for (NumberCard* each : cards_) each->isTouchable = false;
        for (Mango* mango : mangoes_) mango->isTouchable = false;
        for (Box* box : boxes_) box->isTouchable = false;
    }
    sentenceRow_->add(placed);
    sounds().playEffectSound(kCardRightSound);
    writeGameLog(&card, blank);
    // The card jumps back to its place at half size and grows there, instead of travelling visibly
    // from the blank.
    card.setScale(kLandingScale);
    card.run(sequence(moveTo(kLandingMove, ghostCard_->position()),
                      ease(scaleTo(kLandingGrow, 1), curve::backOut),
                      [this] {
                          turn_->pass();
                          ghostCard_->setVisible(false);
                          // Asked at the end, about 0.2 seconds after the drop, when the turn is
                          // free and the ghost hidden.
                          if (isSolved()) onSolve();
                      }),
             kMovingTag);
}

}  // namespace RovurAver
