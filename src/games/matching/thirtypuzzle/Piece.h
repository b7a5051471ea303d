// One wooden number button of the thirty puzzle. A fixed one sits in its hole from the start; a
// missing one has a coloured top and is dragged until it is let go within 120 of its hole, where
// it drops in for good. One let go elsewhere is pulled back within reach.
#pragma once

#include <functional>

#include "engine/Sprite.h"
#include "toolkit/Fonts.h"
#include "toolkit/touch/Draggable.h"

namespace ThirtyPuzzle {

class Piece : public Node {
public:
    static constexpr char kShadow[] = "ThirtyPuzzle/boards_button_shadow.png";
    static constexpr char kMiddle[] = "ThirtyPuzzle/boards_button_middle.png";
    static constexpr char kFixedTop[] = "ThirtyPuzzle/boards_button_top_00.png";
    static constexpr char kColouredTop[] = "ThirtyPuzzle/boards_button_top_{:02}.png";
    static constexpr auto kFont = kBoldFont;
    static constexpr Color kFixedNumber{247, 212, 141, 191};
    static constexpr Color kLooseNumber{237, 237, 211, 255};
    static constexpr float kPlaceReach = 120;
    static constexpr int kColourCount = 10;

    // The drawing order of the next button that is lifted, for all plays.
    static int _maxZIndex;

    void init();

    void setAttribute(int number, float fontSize, bool fixed, bool inLastLine, int colour);
    void setAnswerPos(Vec2 position) { answerPos_ = position; }
    Vec2 answerPos() const { return answerPos_; }
    int number() const { return number_; }
    bool isPlaced() const { return placed_; }

    void setPicked(bool picked);
    void reorderRelease() { setZOrder(number_); }
    // The last line of the board has no hole below it to show.
    void checkInLastLine();

    std::function<void()> onPlaced;
    // At the end of each drag, once it has been judged.
    std::function<void()> onRelease;

private:
    void placeInHole();
    void pullIntoPlayArea();

    bool placed_ = false;
    bool inLastLine_ = false;
    int number_ = 0;
    Sprite* shadowSprite_ = nullptr;
    Sprite* middleSprite_ = nullptr;
    Sprite* topSprite_ = nullptr;
    Node* label_ = nullptr;
    Draggable* drag_ = nullptr;
    Vec2 answerPos_;
};

}  // namespace ThirtyPuzzle
