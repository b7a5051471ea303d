/*
 * Shows a card with a text or picture and reports the text on touch. The label stays the source of
 * that text even when hidden.
 */
#include "games/eggquiz/widgets/PushButton.h"

#include "games/eggquiz/Style.h"
#include "toolkit/touch/Listeners.h"

namespace EggQuiz {
namespace {

constexpr float kFaceRise = 10;  // clears the card's lower edge
constexpr float kPictureShare = 0.88f;

}  // namespace

void PushButton::init(Size size, float fontSize, const std::string& text, OnPress onPress) {
    apply({.anchor = Anchor::Middle, .size = size});
    add(partSlices(kCardPicture, size), {.at = middle()});
    activeSprite_ = add(partSlices(kLitCardPicture, size), {.at = middle(), .visible = false});
    label_ = addCardLabel(*this, text, fontSize, kFaceRise);

    listenToTouchDown(*this, [this, onPress = std::move(onPress)] {
        setActive();
        // Read at the press, so a later setLabel changes what is reported.
        onPress(label_->text());
    });
}

void PushButton::setImage() {
    // Both "cat" and "cat.png" lead to cat.png.
    const std::string name = namesPicture(text()) ? text() : text() + kPictureExtension;
    addFittedPicture(*this, name, kPictureShare, middle() + Vec2{0, kFaceRise});
    hideLabel();
}

}  // namespace EggQuiz
