// A guide hand that taps, or presses and releases. It is anchored at its top-left corner.
#pragma once

#include "engine/Sprite.h"

class ClickHand : public Node {
public:
    // False when the hand's picture is missing.
    bool init();

    // Taps until it is stopped.
    void startAnimation();
    void stopAnimation() { hand_->stopAllActions(); }
    void pressAnimation(bool animated);
    void releaseAnimation(bool animated);

private:
    void play(Action action);

    Sprite* hand_ = nullptr;
};
