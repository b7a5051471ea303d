// An answer card. It lights up and reports its text the moment a finger comes down on it.
#pragma once

#include <functional>
#include <string>

#include "engine/Label.h"

namespace EggQuiz {

inline const std::string kCardPicture = "pretest-answer-normal.png";
inline const std::string kLitCardPicture = "pretest-answer-active.png";

class PushButton : public Node {
public:
    using OnPress = std::function<void(const std::string& text)>;

    void init(Size size, float fontSize, const std::string& text, OnPress onPress);

    // What a press reports, also while a picture stands in for it.
    const std::string& text() const { return label_->text(); }
    void setLabel(const std::string& text) { label_->setText(text); }
    void hideLabel() { label_->setVisible(false); }
    // Shows the picture that the text names, with or without its ".png", in the text's place.
    void setImage();

    bool isActive() const { return activeSprite_->isVisible(); }
    void setActive() { activeSprite_->setVisible(true); }
    void setDeactive() { activeSprite_->setVisible(false); }

private:
    Label* label_ = nullptr;
    Node* activeSprite_ = nullptr;
};

}  // namespace EggQuiz
