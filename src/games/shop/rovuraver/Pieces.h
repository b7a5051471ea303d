// The mango shop's pieces: boxes of ten with their mango places, mangoes, digit cards, the blanks
// of the number sentence and the plate of the tray. They show their pictures, take touches and
// report them; what a touch means is the scene's to decide.
#pragma once

#include <functional>
#include <vector>

#include "base/AARect.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "toolkit/touch/Draggable.h"

namespace RovurAver {

// Where a piece stands in the world: the point its parent places it at.
Vec2 worldOf(const Node& node);
// Its content rectangle in the world.
AARect worldRect(const Node& node);

class Box;
class Mango;

class MangoSlot : public Node {
public:
    void initWithOrientation(bool isHorizontal);

    Sprite* guideSprite = nullptr;
    Box* box = nullptr;
    Mango* mango = nullptr;
};

class Box : public Node {
public:
    static constexpr float kSlotInsetX[2] = {19, 18};  // vertical, horizontal
    static constexpr float kSlotInsetTop[2] = {21, 29};
    static constexpr float kSlotOverlap = 3;
    static constexpr float kCoverNumberScale = 1.8f;
    static constexpr Seconds kCoverNumberDelay = 0.4f;
    static constexpr Seconds kSparkleDelay = 0.41f;
    static constexpr Seconds kCoverNumberTime = 0.15f;

    void init();
    void initWithOrientation(bool isHorizontal);
    void initMinusLayoutWithOrientation(bool isHorizontal, bool forTenGuide);
    void initMangoSlots(int count, bool visible);
    void showCover(bool show, bool animate);
    bool isShowCover() const { return isCoverShown; }
    void animateCloseButton(bool pressed);
    void startParticle();
    void stopParticle();
    std::vector<MangoSlot*> getSlots() const { return slots; }
    bool isFull() const;
    bool isEmpty() const;
    void isTransparency(bool transparent);

    bool isHorizontal = true;
    bool isCoverShown = false;
    Sprite* boxSprite = nullptr;
    Sprite* coverSprite = nullptr;
    Sprite* coverNumberSprite = nullptr;
    std::vector<MangoSlot*> slots;
    Sprite* closeButton = nullptr;
    bool isGuideBox = false;
    bool isGuideFilled = false;
    bool isOnTray = false;
    bool isTouchable = true;
    bool isMovable = false;
    Vec2 homePosition;

    std::function<void()> onTouchBegan;
    std::function<void()> onTouchMoved;
    std::function<void()> onTouchEnded;
    std::function<void()> onTouchCancelled;
    std::function<void()> onCloseTouchBegan;
    std::function<void()> onCloseTouchEnded;
    std::function<void(Vec2 world)> onStartParticle;
    std::function<void()> onStopParticle;

    // The mangoes' and cards' turn, which the box passes on once its lid has come down over the
    // mango that filled it.
    void moveInTurnWith(std::shared_ptr<DragTurn> turn);

private:
    void bindingCloseButtonEventListener();
    void bindingBoxEventListener();
    bool isTouchedAt(Vec2 world) const;
    bool canMove() const;

    std::shared_ptr<DragTurn> turn_;
};

// A mango and a card move in one turn with the others: from the pick until the scene passes the
// turn on, once the piece has come to rest, no other is picked up.
class Mango : public Node {
public:
    void init();
    void initWithOrientation(bool isHorizontal);
    void moveInTurnWith(std::shared_ptr<DragTurn> turn);

    Sprite* mangoSprite = nullptr;
    bool isTouchable = true;
    Vec2 homePosition;

    std::function<void()> onTouchBegan;
    std::function<void(Vec2 move)> onTouchMoved;
    std::function<void()> onTouchEnded;
    std::function<void()> onTouchCancelled;

private:
    Draggable* drag_ = nullptr;
};

class NumberCard : public Node {
public:
    void init();
    void moveInTurnWith(std::shared_ptr<DragTurn> turn);
    void initWithNumberString(const std::string& text, float scale);
    void setNumberString(const std::string& text) { numberLabel->setText(text); }
    const std::string& getNumberString() const { return numberString; }

    std::string numberString;
    Label* numberLabel = nullptr;
    bool isTouchable = true;

    std::function<void()> onTouchBegan;
    std::function<void()> onTouchMoved;
    std::function<void()> onTouchEnded;
    std::function<void()> onTouchCancelled;

private:
    Draggable* drag_ = nullptr;
};

class BlankSlot : public Node {
public:
    void init();
    void setSelectEffect(bool selected);

    Sprite* slotSprite = nullptr;
    std::string answer;  // the digit that belongs here
    bool isFilled = false;
};

class Tray : public Node {
public:
    void init();
};

}  // namespace RovurAver
