/*
 * Builds a number block out of three stacked pictures and moves it between the scene and the slots
 * of the cars. A Draggable handles the touches, and picking, dropping and cancelling are passed on
 * to the scene through the callbacks. Snapping and unsnapping change the piece's parent and keep
 * three things in step: the link to the car, the on-car flag and the car's held piece. init has to
 * run first, because the other steps move the layers it creates, and a piece needs a parent before
 * it can snap.
 */
#include "games/arithmetic/numbertrain/AnswerPiece.h"

#include "base/ContentError.h"
#include "base/Notify.h"
#include "engine/Actions.h"
#include "games/arithmetic/numbertrain/TrainCar.h"
#include "toolkit/Fonts.h"

namespace {

constexpr char kSurface[] = "NumberTrain/smallest_largest_1_answerblcok_surface.png";
constexpr char kDepth[] = "NumberTrain/smallest_largest_2_answerblcok_depth.png";
constexpr char kShadow[] = "NumberTrain/smallest_largest_3_answerblcok_shadow.png";

constexpr auto kFont = kSystemFont;
// As large as the counting game's keys, and still within the face.
constexpr float kFaceSize = 110;
constexpr Size kFaceBox{170, 170};
constexpr Color kFaceColor{79, 67, 61};
constexpr float kFaceRise = 11;
constexpr float kLift = 5;
constexpr Seconds kSnapTime = 0.1f;

}  // namespace

Ref<Label> AnswerPiece::createFace(int number) {
    return Label::create(std::to_string(number), {.font = kFont,
                                                  .size = kFaceSize,
                                                  .color = kFaceColor,
                                                  .box = kFaceBox,
                                                  .align = Align::Center,
                                                  .verticalAlign = VerticalAlign::Center,
                                                  .shrinkToFit = true});
}

void AnswerPiece::init() {
    const Ref<Sprite> surface = Sprite::create(kSurface);
    if (!surface) throw ContentError("The number train's piece {} is missing", kSurface);
    setContentSize(surface->contentSize());
    setAnchor(Anchor::Middle);
    // Added from the bottom up, so that the surface with its number is drawn over the depth and
    // the shadow.
    shadow_ = add(Sprite::create(kShadow), {.at = middle()});
    depth_ = add(Sprite::create(kDepth), {.at = middle()});
    surface_ = add(surface, {.at = middle()});
    // Once it takes no touches, a piece in hand stays where it is and its end is not told.
    drag_ = Draggable::attach(
        *this, {.canPick = [this] { return takesTouches_; },
                .isHit =
                    [this](Vec2 world) {
                        // The bounding box is in the parent's coordinates, so the touch is
                        // converted to them first. A piece without a parent cannot be hit.
                        return parent() && boundingBox().contains(parent()->toLocal(world));
                    },
                .onLift = [this](bool lifted) { setPicked(lifted); },
                .onPick = [this] { notify(onPicked); },
                .confine = [this](Vec2 wanted) { return takesTouches_ ? wanted : position(); },
                .onDrop =
                    [this] {
                        if (takesTouches_) notify(onReleased);
                    },
                .onCancel =
                    [this] {
                        if (takesTouches_) notify(onCancelled);
                    },
                .comesToFront = false});
}

void AnswerPiece::setNumber(int number) {
    number_ = number;
    // The face is a child of the surface, so it rises and falls with it.
    surface_->add(createFace(number), {.at = surface_->middle() + Vec2{0, kFaceRise}});
}

void AnswerPiece::setPicked(bool picked) {
    const Vec2 centre = middle();
    if (picked) {
        surface_->setPosition(centre + Vec2{0, kLift});
        depth_->setPosition(centre + Vec2{0, kLift});
        shadow_->setPosition(centre + Vec2{kLift, -kLift});
        shadow_->setVisible(true);
        depth_->setVisible(true);
        return;
    }
    // Putting the piece down brings the layers back together but does not hide them; snapTarget
    // does that itself.
    for (Sprite* part : {surface_, depth_, shadow_}) part->setPosition(centre);
}

void AnswerPiece::snapTarget(TrainCar* car) {
    carLink_ = car;
    // The car counts as filled from here on, not from the end of the move, so the scene can judge
    // the drop at once.
    car->setHeldPiece(this);
    setPicked(false);
    shadow_->setVisible(false);
    depth_->setVisible(false);
    isOnCar_ = true;
    const Vec2 target = parent()->toLocal(car->toWorld(car->slotPoint()));
    stopAllActions();
    // When the move ends, the piece becomes a child of the car and rides with it. The reference
    // keeps it alive between the two parents, and cleanup is declined because this step belongs to
    // an action of the piece that is still running.
    run(sequence(moveTo(kSnapTime, target), [this, car] {
        const Ref<AnswerPiece> keep(this);
        removeFromParent(Cleanup::No);
        car->add(keep, {.at = car->slotPoint()});
    }));
}

void AnswerPiece::unSnap(Node& parent) {
    // carLink_ is left set, so that the scene can still tell which car a lifted piece came from.
    if (isOnCar_ && carLink_ && carLink_->heldPiece() == this) carLink_->setHeldPiece(nullptr);
    isOnCar_ = false;
    shadow_->setVisible(true);
    depth_->setVisible(true);
    // Worked out before the removal, since the world position depends on the old parent. The piece
    // thus stays at the same spot on the screen.
    const Vec2 centre = parent.toLocal(toWorld(middle()));
    const Ref<AnswerPiece> keep(this);
    removeFromParent();
    parent.add(keep, {.at = centre});
}
