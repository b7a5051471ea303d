// A word card of the labeling game. It lifts when touched, shrinks to a label's size on its way
// to the picture, and either goes into its label, when let go close enough, or flies back to its
// place in the column of cards.
#pragma once

#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "toolkit/touch/Draggable.h"

// Where the last card stood when it was moved or let go, in its parent's space.
inline Vec2 tempLabelPostion;

class LabelingPiece : public Node {
public:
    void init();
    void setText(const std::string& text);

    void setPicked(bool picked);
    void showFlash();
    // Scales about the middle, at once.
    void scaleTo(float scale);
    void snapTarget();
    void returnTarget();

    std::function<void()> onPicked;
    std::function<void()> onSnapped;
    std::function<void()> onReturned;
    std::function<void()> onMoved;
    std::function<void()> onCancelled;

    int index = 0;
    std::string speech;
    Vec2 homePosition;  // bottom-left corner at rest
    Vec2 targetPosition;
    Size targetSize;
    float targetWordSize = 0;  // the font size of the label's word; none keeps the card's
    bool touchEnabled = false;

    bool isPlaced() const { return placed_; }
    Color color() const { return color_; }
    const std::string& word() const { return word_; }

private:
    bool takesTouches() const;
    void press(const Touch& touch);
    void drag(const Touch& touch);
    void release();
    void cancel();

    Sprite* cardBody_ = nullptr;
    Sprite* cardHead_ = nullptr;
    Sprite* flashBody_ = nullptr;
    Sprite* flashHead_ = nullptr;
    Label* wordLabel_ = nullptr;
    bool placed_ = false;
    bool shrunk_ = false;
    Color color_;
    std::string word_;
    Vec2 pressedAt_;  // where it lay, for a cancelled touch
    Vec2 pressedAnchor_;
    Draggable* drag_ = nullptr;
};
