/*
 * A puzzle piece that is dragged to a target and locks there. `init` creates the drag helper that
 * `setTarget` and `setMovable` use, so it must run first, and the piece cannot be picked until
 * `setMovable(true)`. The helper's callbacks then lead either to `layTarget` on a drop or to
 * `finishSnap`, which fixes the piece for good.
 */
#include "games/matching/animalpuzzle/AnimalPiece.h"

#include "base/Notify.h"
#include "engine/Actions.h"

namespace {

constexpr float kLift = 5;

}  // namespace

SoundEffect AnimalPuzzleSceneSpace::pickEffect() {
    return SoundEffect("Common/Sounds/Effect/SFX_Wood_SlideOut.m4a");
}
SoundEffect AnimalPuzzleSceneSpace::snapEffect() {
    return SoundEffect("Common/Sounds/Effect/SFX_Wood_Correct.m4a");
}
SoundEffect AnimalPuzzleSceneSpace::solveEffect() {
    return SoundEffect("Common/Sounds/Effect/SFX_Counting_Win.m4a");
}

void AnimalPiece::init() {
    setAnchor(Anchor::Middle);
    drag_ = Draggable::attach(
        *this, {
                   .canPick = [this] { return movable_ && !snapped_; },
                   .isHit =
                       [this](Vec2 world) {
                           return parent() && boundingBox().contains(parent()->toLocal(world));
                       },
                   .onLift =
                       [this](bool lifted) {
                           // What `grow` begins here is closed below by `keep` on a drop or by
                           // `restore` on a cancel.
                           if (lifted) waiting_.grow(*this);
                           setPicked(lifted);
                       },
                   .onPick = [] { AnimalPuzzleSceneSpace::pickEffect().play(); },
                   .onSnap = [this] { finishSnap(); },
                   .onDrop =
                       [this] {
                           waiting_.keep();
                           layTarget();
                       },
                   .onCancel = [this] { waiting_.restore(*this); },
               });
    drag_->setEnabled(false);
}

void AnimalPiece::setMovable(bool movable) {
    movable_ = movable;
    // A snapped piece stays disabled even if it is made movable again.
    drag_->setEnabled(movable_ && !snapped_);
}

void AnimalPiece::setTexture(std::string face, std::string depth, std::string shadow) {
    Ref<Sprite> faceSprite = Sprite::create(face);
    // The face alone sets the size, and so the middle on which all three sprites are laid; without
    // a face the size is empty.
    setContentSize(faceSprite ? faceSprite->contentSize() : Size());
    const Placement middle{.at = contentSize().middle()};
    shadow_ = addIfAny(Sprite::create(shadow), middle);
    depth_ = addIfAny(Sprite::create(depth), middle);
    face_ = addIfAny(faceSprite, middle);
}

void AnimalPiece::setTarget(Vec2 target) {
    target_ = target;
    drag_->target = SnapTarget{
        .at = target, .reachWhileMoving = kSnapWhileMoving, .reachOnRelease = kSnapOnRelease};
}

// Places are counted afresh from the middle, so repeated calls do not add up. In a 200 by 100
// piece, picking puts the face at (100, 55) and the shadow at (105, 45).
void AnimalPiece::setPicked(bool picked) {
    const Vec2 middle = contentSize().middle();
    const Vec2 up{0, picked ? kLift : 0};
    for (Sprite* sprite : {face_, depth_}) {
        if (sprite) sprite->setPosition(middle + up);
    }
    if (shadow_) shadow_->setPosition(picked ? middle + Vec2(kLift, -kLift) : middle);
}

void AnimalPiece::snapTarget() {
    drag_->snap();
}

void AnimalPiece::finishSnap() {
    // A second snap must not notify the listener again.
    if (snapped_) return;
    stopAllActions();  // a piece that is still sliding out stops in its place
    setPosition(target_);
    setScale(1);
    setPicked(false);
    if (shadow_) shadow_->setVisible(false);
    movable_ = false;
    snapped_ = true;
    // Last, so that the listener finds the piece in place and already marked as snapped.
    notify(onSnap);
}

void AnimalPiece::layTarget() {
    // The pull is asked for before the listener hears of the drop.
    drag_->pullIntoReach();
    notify(onDrop);
}
