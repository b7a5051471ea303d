/*
 * A button with its own touch switched off, whose title gives the box that taps are measured
 * against, and whose light is a hidden sprite that `setLit` shows.
 */
#include "games/books/reader/WordButton.h"

namespace {

constexpr char kLitPicture[] = "Common/lightblue.png";
constexpr int kLightZ = -3;  // behind the button's own face and title

}  // namespace

bool WordButton::init(std::string word, TextStyle style) {
    setTitle(std::move(word), std::move(style));
    // `lettersBox` uses this pointer unchecked, so `init` must come first.
    letters_ = &titleLabel();
    setTouchEnabled(false);
    light_ =
        add(Sprite::create(kLitPicture), {.at = middle(), .size = contentSize(), .z = kLightZ});
    if (light_) light_->setVisible(false);
    return true;
}

void WordButton::setLit(bool on) {
    if (light_) light_->setVisible(on);
}

bool WordButton::isLit() const {
    return light_ && light_->isVisible();
}

Rect WordButton::lettersBox() const {
    return letters_->worldBox();
}
