// A word card of the sentence maker: dragged by one finger from the tray to a blank of the line.
// It sizes and draws itself, looks lifted, resting or snapped, and reports the drag to the scene.
#pragma once

#include <functional>
#include <string>

#include "engine/NineSlice.h"
#include "toolkit/DottedRect.h"
#include "toolkit/touch/Draggable.h"

class GreenDashedRect;

// The dotted outline of a card's blank form.
class GreenDottedRect : public DottedRect {
public:
    static constexpr char kFolder[] = "SentenceMaker/";
    static Ref<GreenDottedRect> create(Size size) { return ::create<GreenDottedRect>(size); }
    void init(Size size) { DottedRect::init(size, kFolder); }
};

class WordItem : public Node {
public:
    static Size wordItemSize;

    // The width of a card of this text.
    static float widthFor(const std::string& text);

    void init();
    void initWord(std::string text);
    // One card of the turn is held at a time.
    void moveInTurnWith(std::shared_ptr<DragTurn> turn);
    // Only the dotted outline of the card, without text or touch.
    void initBlank(std::string text);

    void setPicked(bool picked);
    void setSnapped(bool snapped);
    void setOriginPos() { originPos_ = position(); }
    void setOriginPos(Vec2 place) { originPos_ = place; }
    void returnToOrigin() { setPosition(originPos_); }
    static void setWordItemWidth(float width);

    const std::string& word() const { return word_; }
    bool isSnapped() const { return snapped_; }
    bool isHeld() const { return drag_ && drag_->isHeld(); }
    Vec2 originPos() const { return originPos_; }

    std::function<void()> onPicked;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onReleased;
    GreenDashedRect* blank = nullptr;

private:
    void takeSizeOf(const std::string& text);

    std::string word_;
    Node* body_ = nullptr;
    NineSlice* shadow_ = nullptr;
    bool snapped_ = false;
    Draggable* drag_ = nullptr;
    Vec2 originPos_;
};
