// A card of the sound train: one sound piece, which a finger carries onto a car. It speaks its
// piece when it is picked up, and rides along with the car it is loaded on.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/Sprite.h"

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

    const std::string& type() const { return type_; }
    bool isOnTrain() const { return onTrain_; }
    bool isHeld() const { return touchIds_.count(kTouchSlot) && touchIds_.at(kTouchSlot) != 0; }

    std::function<void()> onPickUp;
    std::function<void()> onDrop;
    // When a cancelled touch has let go of it.
    std::function<void()> onCancel;
    SoundTrain* train = nullptr;  // the one it is on, or last left
    Vec2 homePosition;
    bool touchEnabled = true;

private:
    static constexpr int kTouchSlot = 0;

    void onTouches(TouchPhase phase, const std::vector<Touch>& touches);
    bool holds(const Touch& touch) const { return touchIds_.at(kTouchSlot) == touch.id + 1; }

    Sprite* surfaceImage_ = nullptr;
    Sprite* middleImage_ = nullptr;
    Sprite* bottomImage_ = nullptr;
    std::string type_;
    std::map<int, int> touchIds_;  // the holding touch's ID + 1, or 0
    bool onTrain_ = false;
};

}  // namespace zavedorovu::soundtrain
