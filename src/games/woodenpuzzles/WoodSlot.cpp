/*
 * Draws a hole and a loose piece's shadow from a few values, and builds the child nodes again when
 * one of them changes. Placing a piece only reveals the copy that the slot already holds, either
 * flat in the hole at once or sliding in from a given point, and both ways end with a knock.
 */
#include "games/woodenpuzzles/WoodSlot.h"

#include <fmt/format.h>

#include "engine/Actions.h"
#include "games/woodenpuzzles/WoodenPuzzleDepot.h"

namespace zavedorovu::woodenpuzzles {

void WoodSlot::init() {
    clearInternals();
    refreshChildNodes();
}

void WoodSlot::clearInternals() {
    // A change to any of the six rebuilds the whole slot, so they may be set in any order. The new
    // copy starts hidden, so a change after the slot was filled empties it again.
    for (Chain<std::string>* chain :
         {&slotImage, &shadowImage, &depthImage, &faceImage, &slotID, &gameName}) {
        chain->callback = [this](const std::string&) { refreshChildNodes(); };
    }
}

void WoodSlot::refreshChildNodes() {
    removeAllChildren();
    const Ref<DummyPiece> dummy = create<DummyPiece>();
    dummy->pieceID.update(slotID.value);
    dummy->faceImage.follow(faceImage);
    dummy->depthImage.follow(depthImage);
    dummy->shadowImage.follow(shadowImage);
    dummyPiece = add(
        dummy, {.at = dummy->middle(), .anchor = Anchor::Middle, .visible = false, .z = kPieceZ});
    // This comes before the hole is added, since `middle()` there reads the size set here.
    setContentSize(dummy->contentSize());
    slotSprite = addIfAny(spriteOrNull(slotImage.value),
                          {.at = middle(), .anchor = Anchor::Middle, .z = kHoleZ, .name = "hole"});
}

void WoodSlot::fillSlot() {
    if (slotSprite) slotSprite->setVisible(true);
    if (dummyPiece) {
        dummyPiece->switchTo2D();
        dummyPiece->setVisible(true);
    }
    playHit();
}

void WoodSlot::pullPieceIllusion(Vec2 worldPoint) {
    if (!dummyPiece) return;
    const Vec2 hole = middle();
    if (Node* holder = dummyPiece->parent()) dummyPiece->setPosition(holder->toLocal(worldPoint));
    dummyPiece->switchTo3D();
    dummyPiece->setVisible(true);
    dummyPiece->run(sequence(moveTo(kPullTime, hole), [this] {
        dummyPiece->switchTo2D();
        playHit();
    }));
}

void WoodSlot::clearSlot() {
    if (slotSprite) slotSprite->setVisible(true);
    if (dummyPiece) dummyPiece->setVisible(false);
}

// The depot throws unless `gameName` is one of the two puzzles, so it must be set before a piece
// is placed.
void WoodSlot::playHit() const {
    WoodenPuzzleDepot(gameName.value).soundForCardHit(WoodenPuzzleDepot::kAnyHitSound).play();
}

void WoodPieceShadow::init(const std::string& gameName) {
    gameName_ = gameName;
    clearInternals();
    refreshChildNodes();
}

void WoodPieceShadow::clearInternals() {
    pieceID.callback = [this](const std::string&) { refreshChildNodes(); };
    // A point given before the shadow has a parent does not move it, as there is no space to
    // convert into.
    worldPosition.callback = [this](Vec2 point) {
        if (parent()) setPosition(parent()->toLocal(point));
    };
}

void WoodPieceShadow::refreshChildNodes() {
    removeAllChildren();
    // The id carries its folder, so "Letters/a" leads to "Letters/a_3.png" under the game's
    // prefix.
    const std::string path =
        WoodenPuzzleDepot(gameName_).assetPrefix() + "/" + fmt::format("{}_3.png", pieceID.value);
    const Ref<Sprite> shadow = pieceID.value.empty() ? nullptr : Sprite::create(path);
    if (shadow) {
        add(shadow, {.at = shadow->middle(), .anchor = Anchor::Middle});
        setContentSize(shadow->contentSize());
    } else {
        setContentSize({});
    }
}

}  // namespace zavedorovu::woodenpuzzles
