// The eggs and cards of missing number. Each egg sits in a nest and carries one number of the run;
// the question egg carries one or two slots for the missing number, and the last egg of a row can
// hatch a bird. A card shows a number, and the child drags it onto a slot.
#pragma once

#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "toolkit/touch/Draggable.h"

namespace MissingNumber {

class NumberCard : public Node {
public:
    using Callback = std::function<void()>;

    void init();
    void initWithNumberString(const std::string& text, bool singleDigit, bool touchable,
                              float scale);
    // One card is in hand at a time: from its pick until the scene passes the turn on, once it
    // has come to rest, no other is picked up.
    void moveInTurnWith(std::shared_ptr<DragTurn> turn);
    // What it shows; what it answers stays.
    void setNumberString(const std::string& text) { label_->setText(text); }
    const std::string& getNumberString() const { return number_; }

    Callback onBegan;
    Callback onMoved;
    Callback onEnded;
    Callback onCancelled;

private:
    std::string number_;
    Label* label_ = nullptr;
    Draggable* drag_ = nullptr;
};

class Egg : public Node {
public:
    static constexpr float kHeight = 480;
    static constexpr int kImageTag = 106;
    static constexpr int kHatchTag = 100;
    static constexpr int kBirdTag = 101;
    static constexpr int kTopShellTag = 102;
    static constexpr int kFirstCloudTag = 103;
    static constexpr float kSlotMargin = 20;  // a card must reach this far into a slot
    static constexpr float kSlotOverlap = 17;

    void initWithNumberString(int design, const std::string& number, const std::string& answer,
                              bool isLast);
    void setNumberString(const std::string& text);

    void selectedQuestion(int slot, bool selected);
    void showNumber(int slot);
    std::string getNumberString(int slot) const;
    // The card's number once it is shown, else a "_" for each of its digits.
    std::string getNumberShowing(int slot) const;
    // The open slot that the card lies over: 0, 1, or -1 for none.
    int checkCollisionWithQuestion(const Node& card) const;
    bool isSolved() const;
    bool hasQuestion2() const { return slotFrames_[1] != nullptr; }
    bool hasCorrectQuestion() const;
    void showNumberString();

    void createShiningParticle();
    void startParticle();
    void stopParticle();

    // Kind 0 and 1 count with dolls or flags; kind 2 says the egg's number.
    void startJumpAnimation(int kind, int index, float delay, std::function<void()> done);
    void startExplosionAnimation(std::function<void()> done);

    bool isQuestion = false;
    const std::string& numberText() const { return number_; }
    Node* slotFrame(int slot) const { return slotFrames_[slot]; }

private:
    void addHatchGroup(const std::string& imageStem);
    void addSlots();
    NumberCard* answerCard(int slot) const;
    bool isOpen(int slot) const;

    std::string number_;
    std::string answer_;
    Node* body_ = nullptr;
    Node* digits_ = nullptr;
    Node* slotGroup_ = nullptr;
    Sprite* slotFrames_[2] = {};
    Sprite* questionMarks_[2] = {};
    NumberCard* answerCards_[2] = {};
    Node* shine_ = nullptr;
};

// "Games/MissingNumber" and the name, which begins with "/".
std::string picture(std::string_view name);

}  // namespace MissingNumber
