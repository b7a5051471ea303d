// Shows that the game is listening for the child's voice: a microphone in a round badge, with
// rings that spread from it like sound while listening goes on. It is hidden otherwise.
#pragma once

#include "engine/Sprite.h"

namespace ReadingBird {

class ListeningCue : public Node {
public:
    ListeningCue();

    void setListening(bool listening);
    bool isListening() const { return isVisible(); }

private:
    std::vector<Sprite*> rings_;
};

}  // namespace ReadingBird
