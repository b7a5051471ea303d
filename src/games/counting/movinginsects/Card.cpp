/*
 * Stacks two buttons as the faces of a card and shows one of them by the card's rotation. Changes
 * of visibility and rotation go through showFace, which also switches the drag, so face and touch
 * stay in step. A touch runs from onPicked through chooseOnceDraggedFarEnough to a choice by drag,
 * or to onLetGo. The action builders only describe a motion; runAlone plays one after stopping the
 * others.
 */
#include "games/counting/movinginsects/Card.h"

#include "base/DarkMagicMath.h"
#include "base/Notify.h"
#include "engine/Actions.h"

namespace zavedorovu::movinginsects {
namespace {

constexpr float kFontSize = 220;
constexpr Color kTextColor{161, 90, 50};
constexpr Vec2 kTextOffset{0, -10};

constexpr Vec3 kFaceUp{0, 0, 0};
constexpr Vec3 kFaceDown{0, -180, 0};
constexpr Seconds kFlipTime = 0.2f;
constexpr float kFlipRate = 2;

constexpr Seconds kVibrationStep = 0.09375f;
constexpr float kVibrationReach = 0.15f;  // of the card's width
constexpr Seconds kShakeStep = 0.0625f;
constexpr float kShakeTilts[] = {-5, 5, -5, 5, -5, 0};

constexpr float kChoosingDrag = 0.1f;  // of the card's diagonal

// Brings the angle into 0 to 360 first: -180 becomes 180, the back, and -30 becomes 330, the
// front. Exactly 90 still counts as front, while -90 becomes 270 and counts as back.
bool isFaceUp(float degrees) {
    constexpr float kTurn = 360;
    const float turned = degrees - kTurn * std::floor(degrees / kTurn);
    return turned <= kTurn / 4 || turned > kTurn * 3 / 4;
}

}  // namespace

void Card::init() {
    setContentSize(defaultSize());
    TouchEnabled.update(true);

    frontFace_ = addFace("/Card/moving_image_card-front.png");
    frontFace_->setTouchEnabled(false);  // the card's drag takes the touches on it
    const TextStyle style{.font = MainDepot::defaultFont(), .size = kFontSize, .color = kTextColor};
    Label* label =
        frontFace_->add(Label::create("", style), {.at = frontFace_->middle() + kTextOffset});
    Text.callback = [label](const std::string& text) { label->setText(text); };

    backFace_ = addFace("/Card/moving_image_card-back.png");
    backFace_->setName("back");
    backFace_->setOnClick([this] {
        // The back button itself stays enabled, so the lock is checked here; for the front,
        // canPick does the same.
        if (TouchEnabled.value) notify(OnBackClicked, *this);
    });
    // Must come before showFace, which uses drag_ and both faces. For the same reason the card
    // cannot be turned or hidden before init.
    makeDraggable();
    showFace();
}

Button* Card::addFace(std::string_view picture) {
    Button* face = add(Button::create(MainDepot().asset(picture)), {.at = middle()});
    face->setPressZoom(0);
    return face;
}

void Card::setVisible(bool visible) {
    Node::setVisible(visible);
    showFace();
}

void Card::setRotation3D(Vec3 degrees) {
    Node::setRotation3D(degrees);
    showFace();
}

void Card::showFace() {
    // A hidden card shows neither face, so showsFront is false for it whatever its rotation.
    const bool front = isFaceUp(rotation3D().y);
    frontFace_->setVisible(isVisible() && front);
    backFace_->setVisible(isVisible() && !front);
    drag_->setEnabled(frontFace_->isVisible());  // one that turns away under the finger is put back
}

// Turns the card at once and, unlike flipToFront, leaves running actions alone.
void Card::setToFront() {
    setRotation3D(kFaceUp);
}

void Card::setToBack() {
    setRotation3D(kFaceDown);
}

void Card::runAlone(Action action) {
    // Stopping a shake midway leaves the card tilted, which is why movementGuard straightens it
    // before a movement.
    stopAllActions();
    run(std::move(action));
}

Action Card::actionForFlipToFront() {
    return easeOut(rotateTo(kFlipTime, kFaceUp), kFlipRate);
}

Action Card::actionForFlipToBack() {
    return easeOut(rotateTo(kFlipTime, kFaceDown), kFlipRate);
}

Action Card::actionForVibration(Vec2 point) const {
    // The card swings 15% of its width to either side, in four steps that take 0.375 s together.
    const Vec2 reach{kVibrationReach * width(), 0};
    return sequence(moveTo(kVibrationStep, point - reach), moveTo(kVibrationStep, point + reach),
                    moveTo(kVibrationStep, point - reach), moveTo(kVibrationStep, point));
}

Action Card::actionForShake() const {
    std::vector<Action> steps;
    for (const float tilt : kShakeTilts) {
        // The turn is read when the action is built, so build it just before it runs, or the shake
        // brings back an older face. The last tilt is 0, which leaves the card upright.
        steps.push_back(rotateTo(kShakeStep, Vec3{rotation3D().x, rotation3D().y, tilt}));
    }
    return sequence(steps);
}

Action Card::actionForCleanUpRotation() const {
    return rotateTo(0, Vec3{0, rotation3D().y, 0});
}

Action Card::movementGuard(Action movement) const {
    return sequence(actionForCleanUpRotation(), localZOrderGuard(std::move(movement)));
}

std::optional<Vec2> Card::positionOver(const Node& place, Vec2 point) const {
    // Goes through world coordinates, since the place may have another parent than the card.
    if (!parent()) return std::nullopt;
    return parent()->toLocal(place.toWorld(point));
}

// Face up, the card follows one finger until it has been dragged far enough to be chosen, or is let
// go first. The lock of a choice comes after the card is out of the finger.
void Card::makeDraggable() {
    drag_ = Draggable::attach(*this, {.canPick = [this] { return TouchEnabled.value; },
                                      .onPick = [this] { onPicked(); },
                                      .onMove = [this] { chooseOnceDraggedFarEnough(); },
                                      .onDrop = [this] { onLetGo(TouchPhase::Ended); },
                                      .onCancel = [this] { onLetGo(TouchPhase::Cancelled); },
                                      .comesToFront = false});
}

void Card::moveInTurnWith(std::shared_ptr<DragTurn> turn) {
    drag_->rules.turn = std::move(turn);
}

void Card::onPicked() {
    setZOrder(MainDepot::localZOrderForActiveCard());
    notify(OnTouchBegan, *this);
}

// From then on the finger moves the card no more, and its lift chooses nothing.
void Card::chooseOnceDraggedFarEnough() {
    const Touch& touch = drag_->touch();
    // Both ends are measured in the parent's space, the one in which the card's size counts. On a
    // card of 300 by 400 the drag must exceed 50. Without an OnChosen the drag simply goes on
    // until the finger lifts.
    const Vec2 finger = parent()->toLocal(touch.location);
    const float dragged = finger.distance(parent()->toLocal(touch.start));
    if (!OnChosen || dragged <= kChoosingDrag * DarkMagicMath::DistanceFromOrigin(contentSize())) {
        return;
    }
    drag_->letGo();
    notify(OnChosen, *this);
    chosenByDrag = true;
}

void Card::onLetGo(TouchPhase phase) {
    // The z-order is put back before the listeners run, so one that they set remains. A lift
    // reports OnTouchEnded and then OnChosen; a cancelled touch chooses nothing.
    setZOrder(MainDepot::localZOrderForPassiveCard());
    notify(phase == TouchPhase::Ended ? OnTouchEnded : OnTouchCancelled, *this);
    if (phase == TouchPhase::Ended) notify(OnChosen, *this);
    chosenByDrag = false;
}

}  // namespace zavedorovu::movinginsects
