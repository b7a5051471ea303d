// One car of the sound train: it wants one sound piece and carries one card.
#pragma once

#include <string>

#include "engine/Sprite.h"

namespace zavedorovu::soundtrain {

class SoundCard;

// A piece of one letter rides a short car, on a short card.
bool isShortPiece(const std::string& piece);

class SoundTrain : public Node {
public:
    void setType(std::string type);
    // Kept for the cars' arrival, which calls it; a car looks the same either way.
    void toggleConnector() {}

    const std::string& type() const { return type_; }
    Vec2 loadPoint() const { return loadPoint_; }

    SoundCard* loadedCard = nullptr;

private:
    Sprite* carImage_ = nullptr;
    Sprite* connector_ = nullptr;
    Vec2 loadPoint_;
    std::string type_;
};

}  // namespace zavedorovu::soundtrain
