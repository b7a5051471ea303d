// A blank of the sentence maker's line: a dashed frame that stretches to the width of the card
// that hovers over it or rests in it, growing to both sides.
#pragma once

#include <string>

#include "engine/Sprite.h"

class WordItem;

class GreenDashedRect : public Node {
public:
    static constexpr float kDefaultWidth = 160;

    static Ref<GreenDashedRect> create() { return ::create<GreenDashedRect>(); }
    void init();

    static float getBodyWidth(float width);
    void setBodyWidth(float width);

    int index = 0;  // in the sentence, from 1
    bool expanded = false;
    WordItem* wordItem = nullptr;
    std::string answer;
    float defaultWidth = kDefaultWidth;

private:
    Sprite* leftCap_ = nullptr;
    Sprite* rightCap_ = nullptr;
    Sprite* centerPart_ = nullptr;
};
