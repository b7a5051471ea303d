// The picture of the word, on the board. A touch has the word spoken.
#pragma once

#include <string>

#include "base/Chain.h"
#include "engine/Node.h"
#include "games/spelling/spelling/LevelData.h"

namespace zavedorovu::spelling {

class WordImage : public Node {
public:
    void init();

    // Does nothing while the word is still being spoken.
    void playWordSound();

    Chain<Problem> CurrentProblem;

private:
    void clearInternals();
    void refreshComponents();
    void refreshChildNodes();

    std::string SpokenWord;
    bool SoundPlaying = false;
};

}  // namespace zavedorovu::spelling
