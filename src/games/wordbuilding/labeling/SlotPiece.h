// A label on the labeling game's picture: an empty tag that lights up while a card hovers over it
// and, once its card is in, tears the card off and shows its word in the card's colour.
#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"

class SlotPiece : public Node {
public:
    // The label's usual size, made wider where its word would not fit at the least text size.
    static Size sizeFor(const std::string& word, bool isLarge);

    void init() {}
    void setText(const std::string& text);
    // The size at which the word is drawn, once `setText` has made it.
    float wordSize() const;
    void setTagColor(Color color);
    void showHighlight(bool on);
    void revealText();

    Size slotSize;
    bool isLarge = false;

    bool isHighlighted() const { return highlighted_; }
    const std::string& word() const { return word_; }

private:
    Sprite* plainHead_ = nullptr;
    Sprite* tagHead_ = nullptr;
    Sprite* slotBody_ = nullptr;
    Sprite* tearCard_ = nullptr;
    Sprite* flashBody_ = nullptr;
    Sprite* highlightSprite_ = nullptr;
    Label* wordLabel_ = nullptr;
    bool highlighted_ = false;
    std::string word_;
};
