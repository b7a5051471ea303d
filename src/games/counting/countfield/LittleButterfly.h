// A butterfly that waits as a dark silhouette until it is activated, and then flaps away.
#pragma once

#include <functional>

#include "base/Chain.h"
#include "engine/Sprite.h"

namespace zavedorovu::countfield {

class LittleButterfly : public Node {
public:
    void init();
    // Puts a new, waiting butterfly at the origin.
    void clear();

    Chain<bool> Active;  // true starts the flight, and false ends it
    std::function<void()> OnFlightFinished;

private:
    void handleActiveValueUpdated();
    Action flightAction();

    SpriteFrames frames_;
    Sprite* butterflySprite_ = nullptr;
};

}  // namespace zavedorovu::countfield
