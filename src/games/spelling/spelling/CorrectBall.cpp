/*
 * Puts a DummyBall inside the ball as its look and lets it follow the ball's letter. A new letter
 * also replaces the sound held here, so a touch has only to play what is ready.
 */
#include "games/spelling/spelling/CorrectBall.h"

#include "games/spelling/spelling/MainDepot.h"
#include "toolkit/touch/TargetTouchBody.h"

namespace zavedorovu::spelling {

void CorrectBall::init(BallSize size) {
    size_ = size;
    // Sets the content size first, since the look is then placed at middle().
    clearInternals();
    refreshComponents();
    refreshChildNodes();
}

void CorrectBall::clearInternals() {
    setContentSize(defaultSize(size_));
    setCascadeOpacity(true);
    Letter.callback = [this](const std::string& letter) {
        LetterSound = MainDepot::soundForLetterName(letter);
    };
}

void CorrectBall::refreshComponents() {
    removeAllComponents();
    bodyOf<TargetTouchBody>(*this)->touchDidBeginHandlers.push_back([this](const Touch&) {
        LetterSound.play();
        return true;
    });
}

void CorrectBall::refreshChildNodes() {
    removeAllChildren();
    DummyBall::addTo(*this, size_, BallKind::Correct, Letter);
}

}  // namespace zavedorovu::spelling
