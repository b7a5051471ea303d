// A number card with two faces, of which its turn about the upright axis shows one. Face up, it is
// chosen by a tap or a short drag, once for each touch.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Chain.h"
#include "games/counting/movinginsects/MainDepot.h"
#include "toolkit/touch/Button.h"
#include "toolkit/touch/Draggable.h"

namespace zavedorovu::movinginsects {

class Card : public Node {
public:
    using Callback = std::function<void(Card&)>;

    static constexpr Size defaultSize() { return MainDepot::cardSize(); }

    void init();
    void setVisible(bool visible) override;
    void setRotation3D(Vec3 degrees) override;
    bool showsFront() const { return frontFace_->isVisible(); }

    void setToFront();
    void setToBack();

    // These stop whatever else the card is doing.
    void flipToFront() { runAlone(actionForFlipToFront()); }
    void flipToBack() { runAlone(actionForFlipToBack()); }
    void shake() { runAlone(actionForShake()); }
    void runMovement(Action movement) { runAlone(movementGuard(std::move(movement))); }

    static Action actionForFlipToFront();
    static Action actionForFlipToBack();
    // From side to side, ending on `point`.
    Action actionForVibration(Vec2 point) const;
    Action actionForVibration() const { return actionForVibration(position()); }
    // Tilts to and fro.
    Action actionForShake() const;
    // Undoes a tilt, and keeps the face.
    Action actionForCleanUpRotation() const;
    // A movement keeps the z-order that the touches have given the card.
    static Action localZOrderGuard(Action movement) { return movement; }
    Action movementGuard(Action movement) const;

    // A point of `place` as a position for the card; none while the card has no parent.
    std::optional<Vec2> positionOver(const Node& place, Vec2 point) const;
    // Cards that share the turn are held one at a time.
    void moveInTurnWith(std::shared_ptr<DragTurn> turn);

    Chain<bool> TouchEnabled;  // whether a finger may take the card
    bool chosenByDrag = false;
    Chain<std::string> Text;

    Callback OnTouchBegan;
    Callback OnTouchCancelled;
    Callback OnTouchEnded;
    Callback OnChosen;
    Callback OnBackClicked;

private:
    Button* addFace(std::string_view picture);
    void showFace();
    void runAlone(Action action);

    void makeDraggable();
    void onPicked();
    void chooseOnceDraggedFarEnough();
    void onLetGo(TouchPhase phase);

    Button* frontFace_ = nullptr;
    Button* backFace_ = nullptr;
    Draggable* drag_ = nullptr;
};

}  // namespace zavedorovu::movinginsects
