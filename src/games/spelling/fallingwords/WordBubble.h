// What a falling word and its popping copy have in common: their size, bubbles and lettering.
#pragma once

#include <string>

#include "base/Chain.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace zavedorovu::doravira {

class WordBubble : public Node {
public:
    static constexpr Size defaultSize() { return {309, 308}; }

    Chain<std::string> TitleText;

protected:
    WordBubble() { setContentSize(defaultSize()); }

    // One of the pictures, at random, in the middle.
    Sprite* addBubble();
    void addTitleLabel();
    // The measure of its sway and of its scatter.
    float diagonal() const { return Vec2(width(), height()).length(); }

    Label* TitleLabel = nullptr;
};

}  // namespace zavedorovu::doravira
