// An empty box that holds one dragged card.
#pragma once

#include <string>

#include "engine/Node.h"

namespace EggQuiz {

class DragButton;

enum class SlotSize { MathSmall, Math, Literacy };

// What a full row of slots stands for, which decides how its texts are joined.
enum class SlotType { NumberList, Digits, Sentences };

class Slot : public Node {
public:
    void init(SlotSize size);

    // The text that belongs here. Only the whole row is judged.
    const std::string& getAnswer() const { return answer_; }
    void setAnswer(std::string text) { answer_ = std::move(text); }

    // The light that invites a card hovering above.
    bool isOver() const { return overSprite_->isVisible(); }
    void enableOver() { overSprite_->setVisible(true); }
    void disableOver() { overSprite_->setVisible(false); }

    // Null when empty. A card that is lifted stays the slot's until it is dropped.
    DragButton* button() const { return button_; }
    // Links the two, after undoing the links that either had.
    void registerButton(DragButton* button);
    void releaseButton();

private:
    DragButton* button_ = nullptr;
    Node* overSprite_ = nullptr;
    std::string answer_;
};

}  // namespace EggQuiz
