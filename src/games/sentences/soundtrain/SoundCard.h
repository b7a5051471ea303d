// A card of the sound train: one sound piece, which a finger carries onto a car. It speaks its
// piece when it is picked up, and rides along with the car it is loaded on.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Sprite.h"
#include "toolkit/touch/Draggable.h"

namespace zavedorovu::soundtrain {

class SoundTrain;

class SoundCard : public Node {
public:
    void init();
    void setType(std::string type);

    // Off its car, if it is on one, and into `parent` where it is on screen.
    void unload(Node& parent);
    void loadOnTrain(SoundTrain* car);
    void changePickUpState(bool up);
    // Cards that share the turn move one at a time.
    void moveInTurnWith(std::shared_ptr<DragTurn> turn);

    const std::string& type() const { return type_; }
    bool isOnTrain() const { return onTrain_; }
    bool isHeld() const { return drag_ && drag_->isHeld(); }

    std::function<void()> onPickUp;
    std::function<void()> onDrop;
    // When a cancelled touch has let go of it.
    std::function<void()> onCancel;
    SoundTrain* train = nullptr;  // the one it is on, or last left
    Vec2 homePosition;
    bool touchEnabled = true;  // whether a finger may pick it up

private:
    void makeDraggable();

    Draggable* drag_ = nullptr;
    Sprite* surfaceImage_ = nullptr;
    Sprite* middleImage_ = nullptr;
    Sprite* bottomImage_ = nullptr;
    std::string type_;
    bool onTrain_ = false;
};

}  // namespace zavedorovu::soundtrain
