// A letter's bonus: a video of a word that begins with it and, below, that word with the letter
// drawn darker over its beginning.
#pragma once

#include "engine/Label.h"
#include "games/tracing/BonusVideoNode.h"

namespace zavedorovu::lettertrace {

class BonusNode : public BonusVideoNode {
public:
    void init() { clear(); }
    void clear();

    Chain<std::string> WordText;
    Chain<std::string> LetterText;

private:
    void clearInternals();
    void updateTextNodes();

    Label* wordLabel = nullptr;
    Label* letterLabel = nullptr;
};

}  // namespace zavedorovu::lettertrace
