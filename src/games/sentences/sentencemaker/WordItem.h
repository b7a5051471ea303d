// A word card of the sentence maker: dragged by one finger from the tray to a blank of the line.
// It sizes and draws itself, looks lifted, resting or snapped, and reports the drag to the scene.
#pragma once

#include <functional>
#include <string>

#include "engine/NineSlice.h"
#include "toolkit/DottedRect.h"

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
    // One card at a time is held. Building a problem and leaving the scene free it.
    static bool _touchEnabled;
    static Size wordItemSize;

    // The width of a card of this text.
    static float widthFor(const std::string& text);

    void init();
    void initWord(std::string text);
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
    bool isHeld() const { return held_; }
    Vec2 originPos() const { return originPos_; }

    std::function<void()> onPicked;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onReleased;
    GreenDashedRect* blank = nullptr;

private:
    void takeSizeOf(const std::string& text);
    bool onTouchBegan(const Touch& touch);
    void onTouchEnded(const Touch& touch);

    std::string word_;
    Node* body_ = nullptr;
    NineSlice* shadow_ = nullptr;
    bool snapped_ = false;
    bool held_ = false;
    Vec2 originPos_;
};
