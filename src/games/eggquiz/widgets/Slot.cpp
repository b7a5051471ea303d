/*
 * Keeps the link between a slot and its card, which each side stores as a plain pointer. Both
 * pointers must change together, so DragButton leaves that to the two methods here.
 */
#include "games/eggquiz/widgets/Slot.h"

#include "games/eggquiz/Style.h"
#include "games/eggquiz/widgets/DragButton.h"

namespace EggQuiz {
namespace {

struct Pictures {
    const char* empty;
    const char* lit;
};

// In the order of `SlotSize`.
constexpr Pictures kPictures[] = {
    {"pretest-math-emptyslot-s.png", "pretest-math-emptyslot-active-s.png"},
    {"pretest-math-emptyslot.png", "pretest-math-emptyslot-active.png"},
    {"pretest-literacy-emptyslot.png", "pretest-literacy-emptyslot-active.png"},
};

}  // namespace

void Slot::init(SlotSize size) {
    const Pictures& pictures = kPictures[int(size)];
    // Added before the size is known, because the picture determines it, and centred afterwards.
    Node* normalSprite = add(partSlices(pictures.empty));
    apply({.anchor = Anchor::Middle, .size = normalSprite->contentSize(), .name = "Slot"});
    normalSprite->setPosition(middle());
    overSprite_ = add(partSlices(pictures.lit), {.at = middle(), .visible = false});
}

void Slot::registerButton(DragButton* button) {
    releaseButton();
    // Without this the card's former slot would still count as filled. For a card already in this
    // slot, the release above has cleared the link.
    if (button->slot_) button->slot_->releaseButton();
    button_ = button;
    button->slot_ = this;
}

void Slot::releaseButton() {
    if (button_) button_->slot_ = nullptr;
    button_ = nullptr;
}

}  // namespace EggQuiz
