// A word in a bubble that falls evenly and sways. It reports when its word has been typed and, in
// every frame until its owner removes it, that its time is over.
#pragma once

#include <functional>

#include "games/spelling/fallingwords/WordBubble.h"

namespace zavedorovu::doravira {

class TargetTextNode : public WordBubble {
public:
    void init();

    Chain<bool> Running;
    Chain<std::string> ActiveText;  // what has been typed
    Chain<Vec2> StartPosition{500, 500};
    Chain<Vec2> StopPosition;
    // Of the sway, in radians.
    Chain<float> StartPhase;
    Chain<float> StopPhase;
    Chain<float> SwayRatio;                // the amplitude, as a share of the diagonal
    Chain<Seconds> FallingDuration{1.0f};  // more than 0
    Chain<Seconds> Clock;

    std::function<void(TargetTextNode&)> OnTextMatch;
    std::function<void(TargetTextNode&)> OnTimeOver;

    // The bubble and its word swell from nothing where it appears, whole in the sky.
    void swellIn();
    bool isSwelling() const;

private:
    void clearInternals();
    void refreshChildNodes();
    Vec2 positionAt(Seconds time) const;
    void checkForTextMatch();
    void checkForTimeOver();

    Sprite* Bubble = nullptr;
};

}  // namespace zavedorovu::doravira
