// Makes a node a piece that one finger drags and that snaps into its place. The piece rises above
// its siblings when it is picked, a second finger on it takes nothing, and a cancelled touch puts
// it back and judges nothing. Pieces that share a `DragTurn` move one at a time.
//
//     drag = Draggable::attach(*piece, {
//         .onLift = [=](bool lifted) { piece->setPicked(lifted); },
//         .onSnap = [this] { onPieceSnapped(); },
//         .onDrop = [this] { drag->returnHome(kReturnTime); },
//     });
//     drag->target = {.at = slot, .reachWhileMoving = 20, .reachOnRelease = 80};
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/Node.h"

enum class DragMoment { Moving, Released };

class Draggable;

// Pieces that move one at a time: while one of them is held, a finger on another takes nothing.
// One whose rules keep the turn after its end holds it until its game passes it on, as when the
// piece glides to its place first; a piece off the stage holds none. The game may hold the turn
// itself while it moves pieces of its own accord.
class DragTurn {
public:
    bool isTaken() const;
    const Draggable* holder() const { return holder_; }
    void hold() { isHeldByGame_ = true; }
    void pass();

private:
    friend class Draggable;
    const Draggable* holder_ = nullptr;
    bool isHeldByGame_ = false;
};

// The ways in which games differ, in the order in which a drag meets them. All may be empty.
struct DragRules {
    std::function<bool()> canPick;
    std::function<bool(Vec2 world)> isHit;  // in place of the piece's content rectangle
    // Where a finger takes a piece drawn smaller than a finger, in its parent's space and in
    // place of its content rectangle. `isHit`, where there is one, decides.
    std::function<Rect()> touchArea;
    std::function<void(bool lifted)> onLift;  // for the look: at the pick, and at every kind of end
    std::function<void()> onPick;
    std::function<Vec2(Vec2 position)> confine;  // where the piece goes in place of `position`
    std::function<void()> onMove;
    std::function<bool(DragMoment)> fits;  // in place of the reaches of the target
    std::function<void()> onSnap;
    std::function<void()> onDrop;    // let go where it does not fit
    std::function<void()> onCancel;  // after it has been put back
    bool comesToFront = true;
    bool cancelPutsBack = true;      // else a cancelled piece stays where the finger left it
    std::shared_ptr<DragTurn> turn;  // shared by the pieces that move one at a time
    bool keepsTurn = false;          // after the drag's end, until the game passes the turn
};

// `box` widened about its middle to at least `least` across: the touch area of a piece drawn
// smaller than a finger.
Rect touchAreaAround(const Rect& box, Size least);

// A place in the space of the piece's parent. The piece snaps when it is nearer than the reach.
struct SnapTarget {
    Vec2 at;
    float reachWhileMoving = 0;
    float reachOnRelease = 0;
};

class Draggable : public Component {
public:
    static constexpr char kName[] = "Draggable";

    // The piece owns what is returned.
    static Draggable* attach(Node& piece, DragRules rules);

    explicit Draggable(DragRules rules) : Component(kName), rules(std::move(rules)) {}
    ~Draggable() override;

    bool isHeld() const { return isHeld_; }
    // The finger that holds the piece, as it last moved; after the end, as it lifted.
    const Touch& touch() const { return touch_; }
    bool isSnapped() const { return isSnapped_; }
    // Whether a finger can still take the piece: it is switched on and not yet snapped.
    bool canBePicked() const { return isEnabled_ && !isSnapped_; }
    // The touch area in the world, or the piece's box where it has none.
    Rect touchBox() const;
    // Switching it off cancels a drag that is under way.
    void setEnabled(bool enabled);

    // Takes the piece out of the finger where it is, without a snap or a drop.
    void letGo();
    // Ends a drag under way as a cancelled touch does: the piece goes back, unless its rules keep
    // it where it is, and nothing is judged.
    void putBack();
    // Puts the piece on its target, if it has one, where it stays.
    void snap();
    // Glides home, easing out. Picking the piece up ends the glide.
    void returnHome(Seconds duration);
    // Glides back within reach of a finger where it lies out of it (see `placeWithinReach`), as
    // quickly as a piece let go settles.
    void pullIntoReach();

    DragRules rules;
    std::optional<SnapTarget> target;
    // Where `returnHome` and a cancelled touch lead. Without it: where the piece last lay at rest.
    std::optional<Vec2> home;

protected:
    void onAdd() override;
    // A piece that leaves the stage while it is held, as one carried into another layer, is
    // still held: its finger goes on with it.
    void onRemove() override;

private:
    bool isHit(Vec2 world) const;
    bool pick(const Touch& touch);
    void follow(const Touch& touch);
    void release();
    bool fits(DragMoment moment) const;
    void glideTo(Vec2 place, Seconds duration);
    void giveUpTurn(bool always);
    Vec2 restingPlaceHere() const;

    Listening listening_;
    Action glide_;
    Touch touch_;
    Vec2 restingPlace_;
    Vec2 restingPlaceInTheWorld_;
    const Node* pickedIn_ = nullptr;  // the parent at the pick, only to tell whether it changed
    bool isEnabled_ = true;
    bool isHeld_ = false;
    bool isSnapped_ = false;
};
