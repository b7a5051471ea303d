// A block with a number on it that the child lifts, drags and drops. Dropped on a car it snaps onto
// the car's slot and rides with it; the scene decides where a piece goes.
#pragma once

#include <functional>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "toolkit/touch/Draggable.h"

class TrainCar;

class AnswerPiece : public Node {
public:
    static Ref<Label> createFace(int number);

    void init();
    void setNumber(int number);
    // Lifted, the top face rises and the shadow falls away from it.
    void setPicked(bool picked);
    void snapTarget(TrainCar* car);
    // Takes the piece off its car, if it is on one, and puts it on `parent` above the others.
    void unSnap(Node& parent);

    std::function<void()> onPicked;
    std::function<void()> onReleased;
    std::function<void()> onCancelled;

    int number() const { return number_; }
    TrainCar* carLink() const { return carLink_; }
    void setCarLink(TrainCar* car) { carLink_ = car; }
    Vec2 home() const { return home_; }
    void setHome(Vec2 home) { home_ = home; }
    bool isOnCar() const { return isOnCar_; }
    bool takesTouches() const { return takesTouches_; }
    void setTakesTouches(bool takes) { takesTouches_ = takes; }
    bool isHeld() const { return drag_ && drag_->isHeld(); }
    Sprite* surface() const { return surface_; }
    Sprite* shadow() const { return shadow_; }

private:
    Sprite* surface_ = nullptr;
    Sprite* depth_ = nullptr;
    Sprite* shadow_ = nullptr;
    TrainCar* carLink_ = nullptr;
    Vec2 home_;
    bool isOnCar_ = false;
    bool takesTouches_ = true;
    Draggable* drag_ = nullptr;
    int number_ = 0;
};
