/*
 * Shows a card with a front and a back, of which the angle about the y axis decides the visible
 * one. The front carries the title picture and text and is dragged or tapped to choose the card;
 * the back has its own listener and reports clicks. Touches pass through the handlers at the end,
 * which raise or lower the card's z-order and tell the owner through optional callbacks. The
 * action builders return movements for a caller to run, while the flip and shake methods stop what
 * is running and start their own.
 */
#include "games/matching/findthematch/Card.h"

#include "engine/Actions.h"
#include "engine/Label.h"
#include "games/matching/findthematch/MainDepot.h"
#include "toolkit/Labels.h"

namespace zavedorovu::findthematch {
namespace {

// The two resting angles about y; showsFront() turns -180 into 180, which lies in the back's half.
constexpr float kFrontY = 0;
constexpr float kBackY = -180;
constexpr float kFlipRate = 2;
constexpr Seconds kShakeStep = 0.0625f;
constexpr Seconds kVibrationStep = 0.09375f;
constexpr float kVibrationShare = 0.15f;  // of the card's width
constexpr float kQuarterTurn = 90;
constexpr float kThreeQuarters = 270;
constexpr float kFullTurn = 360;

std::string inPrefix(const std::string& path) {
    return MainDepot().assetPrefix() + path;
}

}  // namespace

Size Card::defaultSize() {
    return MainDepot().cardSize();
}

// The front face takes the finger, and the whole card moves with it until it is chosen.
void Card::init() {
    setAnchor(Anchor::Middle);
    // The size has to be set before the faces are built, because they are centred by it.
    clearInternals();
    refreshChildNodes();
    drag_ = Draggable::attach(
        *this, {.canPick = [this] { return touchEventEnabled_; },
                .isHit =
                    [this](Vec2 world) {
                        // A card turned to its back has its front hidden, so it cannot be picked
                        // up by a drag.
                        return frontFace_ && frontFace_->isVisibleWithAncestors() &&
                               frontFace_->contains(world);
                    },
                .onPick = [this] { touchBegan(); },
                .confine =
                    [this](Vec2 wanted) {
                        // Once the drag has chosen the card, it stays where it is, although the
                        // finger may go on moving.
                        return touchEventEnabled_ && !chosenInTouch_ ? wanted : position();
                    },
                .onMove = [this] { touchMoved(drag_->touch()); },
                .onDrop = [this] { touchEnded(drag_->touch()); },
                .onCancel = [this] { touchCancelled(); },
                .comesToFront = false});
}

void Card::clearInternals() {
    setContentSize(defaultSize());
    chosenInTouch_ = false;
    touchEventEnabled_ = true;
}

void Card::refreshChildNodes() {
    removeAllChildren();
    // The old picture has just gone with the other children; clearing the pointer keeps
    // refreshTitleSprite() from removing it a second time.
    titleSprite_ = nullptr;
    const Placement middle{.at = contentSize().middle(), .anchor = Anchor::Middle};
    frontFace_ = addIfAny(Sprite::create(inPrefix("/Card/card_front.png")), middle);
    refreshTitleSprite();
    if (frontFace_) {
        titleLabel_ = frontFace_->add(
            MavoUtil::createLabel(titleText_, kTitleTextSize, {}, MainDepot().defaultFont(),
                                  kTitleTextColor, Align::Left, VerticalAlign::Top),
            {.at = frontFace_->contentSize().middle(), .anchor = Anchor::Middle});
    }
    backFace_ = addIfAny(Sprite::create(inPrefix("/Card/card_back.png")), middle);
    if (backFace_) {
        // A click on the back needs both ends of the touch on it: it must begin there while the
        // back shows, and lift there while touches are enabled.
        backFace_->listen({.began =
                               [this](const Touch& touch) {
                                   return backFace_->isVisibleWithAncestors() &&
                                          backFace_->contains(touch.location);
                               },
                           .ended =
                               [this](const Touch& touch) {
                                   if (touchEventEnabled_ && backFace_->contains(touch.location)) {
                                       notifyWith(OnBackClicked);
                                   }
                               }});
    }
    // Setting the same rotation again looks idle, but it hides whichever of the new faces is
    // turned away.
    setRotation3D(rotation3D());
}

void Card::refreshTitleSprite() {
    // The old picture goes first, so an empty name leaves the card without one.
    if (titleSprite_) titleSprite_->removeFromParent();
    titleSprite_ = nullptr;
    if (titleName_.empty() || !frontFace_) return;
    titleSprite_ =
        frontFace_->addIfAny(Sprite::create(inPrefix("/Choices/" + titleName_)),
                             {.at = frontFace_->contentSize().middle(), .anchor = Anchor::Middle});
}

void Card::setTitleName(std::string name) {
    titleName_ = std::move(name);
    refreshTitleSprite();
}

void Card::setTitleText(std::string text) {
    titleText_ = std::move(text);
    // Without a front face there is no label; the text is still kept and used when the faces are
    // next built.
    if (auto* label = dynamic_cast<Label*>(titleLabel_)) label->setText(titleText_);
}

Action Card::actionForFlipToFront() {
    return easeOut(rotateTo(kFlipTime, Vec3{0, kFrontY, 0}), kFlipRate);
}

Action Card::actionForFlipToBack() {
    return easeOut(rotateTo(kFlipTime, Vec3{0, kBackY, 0}), kFlipRate);
}

Action Card::actionForShake(Vec2) {
    // The x and y angles are read when the action is built, and each step returns to them while z
    // swings. Six steps of 0.0625 make 0.375 seconds, ending upright.
    const Vec3 now = rotation3D();
    const auto tilt = [&](float z) { return rotateTo(kShakeStep, Vec3{now.x, now.y, z}); };
    return sequence(tilt(-kTilt), tilt(kTilt), tilt(-kTilt), tilt(kTilt), tilt(-kTilt), tilt(0));
}

Action Card::actionForVibration(Vec2 point) {
    // A card 200 wide swings 30 to either side of the point and ends exactly on it.
    const float side = kVibrationShare * contentSize().width;
    const auto to = [&](float dx) { return moveTo(kVibrationStep, point + Vec2(dx, 0)); };
    return sequence(to(-side), to(side), to(-side), to(0));
}

Action Card::actionForCleanUpRotation() {
    // The y angle is taken at building time, not when the action runs, so a flip made in between
    // would be undone. The x and z tilt is dropped.
    const float y = rotation3D().y;
    return [this, y] { setRotation3D({0, y, 0}); };
}

void Card::setToFront() {
    setRotation3D({0, kFrontY, 0});
}

void Card::setToBack() {
    setRotation3D({0, kBackY, 0});
}

void Card::flipToFront() {
    // This ends every action on the card, moves included, so that a flip under way does not pull
    // against the new one; the turn starts from the angle reached.
    stopAllActions();
    Node::run(actionForFlipToFront());
}

void Card::flipToBack() {
    stopAllActions();
    Node::run(actionForFlipToBack());
}

void Card::shake() {
    stopAllActions();
    Node::run(actionForShake());
}

Action Card::localZOrderGuard(Action action) {
    const MainDepot depot;
    // The order is raised when the sequence starts, not when it is built. If the sequence is
    // stopped early, its last step does not run and the card keeps the active order.
    return sequence([this, z = depot.localZOrderForActiveCard()] { setZOrder(z); },
                    std::move(action),
                    [this, z = depot.localZOrderForPassiveCard()] { setZOrder(z); });
}

Action Card::movementGuard(Action action) {
    // The tilt is cleared before the card is raised and moved, so a shake cut short does not leave
    // it travelling askew.
    return sequence(actionForCleanUpRotation(), localZOrderGuard(std::move(action)));
}

void Card::setVisible(bool visible) {
    Node::setVisible(visible);
    // The faces' visibility combines the card's own with its rotation, so it must be worked out
    // again here.
    setRotation3D(rotation3D());
}

bool Card::showsFront() const {
    float y = rotation3D().y;
    while (y > kFullTurn) y -= kFullTurn;
    while (y < 0) y += kFullTurn;
    // The angle now lies from 0 to 360, both included. On the way from 0 to -180, -89 becomes 271
    // and still shows the front, while -90 becomes 270 and shows the back.
    return y <= kQuarterTurn || y > kThreeQuarters;
}

void Card::setRotation3D(Vec3 rotation) {
    Node::setRotation3D(rotation);
    const bool front = showsFront();
    if (frontFace_) frontFace_->setVisible(front && isVisible());
    if (backFace_) backFace_->setVisible(!front && isVisible());
}

void Card::touchBegan() {
    setZOrder(MainDepot().localZOrderForActiveCard());
    notifyWith(OnTouchDidBegin);
}

// Picked by a drag as soon as it has gone a tenth of its diagonal.
void Card::touchMoved(const Touch& touch) {
    if (!touchEventEnabled_ || chosenInTouch_ || !parent()) return;
    const Node& holder = *parent();
    // Both points are converted to the parent's space, so the drag is measured in the units the
    // card is placed in. A card of 200 by 150 has a diagonal of 250 and is chosen once dragged
    // beyond 25.
    const Vec2 dragged = holder.toLocal(touch.location) - holder.toLocal(touch.start);
    const Size size = contentSize();
    const Vec2 diagonal{size.width, size.height};
    // With no callback set for choosing, the flag stays false and the card keeps following the
    // finger.
    if (dragged.length() > kChoosingDragShare * diagonal.length() && OnCardChosen) {
        notifyWith(OnCardChosen);
        chosenInTouch_ = true;
    }
}

// A finger lifted off the card is no pick.
void Card::touchEnded(const Touch& touch) {
    if (!touchEventEnabled_) return;
    if (!frontFace_->contains(touch.location)) return touchCancelled();
    setZOrder(MainDepot().localZOrderForPassiveCard());
    notifyWith(OnTouchDidEnd);
    // A card already chosen by the drag is not reported again; a plain tap is chosen here, after
    // the end of the touch has been told.
    if (!chosenInTouch_) notifyWith(OnCardChosen);
    // Cleared for the next touch, which could otherwise neither drag the card nor choose it.
    chosenInTouch_ = false;
}

void Card::touchCancelled() {
    if (!touchEventEnabled_) return;
    setZOrder(MainDepot().localZOrderForPassiveCard());
    notifyWith(OnTouchDidCancel);
    chosenInTouch_ = false;
}

// The card lives through its callback, which may take it off the screen.
void Card::notifyWith(const Callback& callback) {
    if (!callback) return;
    const Ref<Card> keep(this);
    callback(*this);
}

}  // namespace zavedorovu::findthematch
