// A word of a page. Its light comes on behind its letters while it is spoken. It takes no touch
// itself: the block of words that holds it hears the taps for all its words (`WordBlock`).
#pragma once

#include <string>

#include "engine/ui/Button.h"

class WordButton : public ui::Button {
public:
    bool init(std::string word, TextStyle style);

    void setLit(bool on);
    bool isLit() const;
    // The word's letters as they lie in the world.
    Rect lettersBox() const;

private:
    Label* letters_ = nullptr;
    Sprite* light_ = nullptr;
};
