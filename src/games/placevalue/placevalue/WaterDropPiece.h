// A water drop of place value, worth 100, 10 or 1. One lies on the land under each tank and is
// dragged into its own tank; those in a tank are dragged out to take them away. A drop shows what
// it would do ("+10", "-1") while it hovers where it would do it.
#pragma once

#include <functional>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "games/placevalue/placevalue/Rules.h"
#include "toolkit/touch/Draggable.h"

class WaterDropPiece : public Node {
public:
    using Kind = zavedorovu::placevalue::Kind;

    void init();
    void setTexture(Kind kind);
    // A tank drop's sign: "-10" when it is taken out, "+10" while it is carried up.
    void setSign(const std::string& text, Color colour);
    void showSign(Vec2 at);
    void hideSign();

    void setPicked(bool picked);
    void snapTarget();
    void layTarget();
    void hoverTarget();
    void hoverOutTarget();
    // Takes the drop from the finger that holds it, back to its place, as a cancelled touch does.
    void letGo();

    Kind kind() const { return _type; }
    bool isSnapped() const { return _snapped; }
    bool isHeld() const { return _picked; }
    bool isTouchable() const { return _touchable; }
    // Off, the drop takes no touch; one that is held is let go.
    void setTouchable(bool touchable);
    Vec2 layPosition() const { return _layPosition; }
    void setLayPosition(Vec2 place) { _layPosition = place; }
    Vec2 touchOffset() const { return _touchOffset; }
    Node* tankEffect() const { return _tankEffect; }
    void setTankEffect(Node* effect) { _tankEffect = effect; }

    std::function<void()> onPicked, onSnapped, onLaid, onHover, onHoverOut;
    // The scene's say: whether a drop may be picked now.
    std::function<bool()> canPick;
    // The drop held now, or null when it is let go.
    std::function<void(WaterDropPiece*)> onHeld;
    // A land drop that the full tanks would not take.
    std::function<bool()> isRefused;
    // How far a drop may be carried, in its parent's space.
    Rect confinement;

protected:
    explicit WaterDropPiece(bool inTank) : inTank_(inTank) {}

private:
    Vec2 confined(Vec2 wanted);
    void hover();
    void drop();
    void cancelled();
    // Where a touch takes the drop: its box, widened for a finger where the picture is smaller.
    Rect touchArea() const;
    bool overlapsTank() const;
    bool isWhollyInTank() const;

    bool inTank_;
    Kind _type = Kind::Ones;
    Sprite* _dropSprite = nullptr;
    Sprite* _shadowSprite = nullptr;
    Vec2 _layPosition;
    Vec2 _touchOffset;
    Node* _tankEffect = nullptr;
    bool _snapped = false;
    bool _picked = false;
    bool _touchable = false;
    Draggable* drag_ = nullptr;
};

class WaterDropLandPiece : public WaterDropPiece {
public:
    WaterDropLandPiece() : WaterDropPiece(/*inTank=*/false) {}

    Vec2 _startPosition;  // under the board, where it rises from
};

class WaterDropTankPiece : public WaterDropPiece {
public:
    WaterDropTankPiece() : WaterDropPiece(/*inTank=*/true) {}
};
