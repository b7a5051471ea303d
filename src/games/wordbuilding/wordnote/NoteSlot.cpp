/*
 * Marks a slot as a cell or a middle slot, and closes a cell by shading it and storing the
 * disabled letter in it.
 */
#include "games/wordbuilding/wordnote/NoteSlot.h"

#include "engine/Actions.h"

namespace WordNote {
namespace {

constexpr Seconds kFilterFadeTime = 0.5f;

}  // namespace

void NoteSlot::init() {
    setContentSize(kSize);
    setAnchor(Anchor::Middle);
}

void NoteSlot::setCoordinate(int column, int row) {
    column_ = column;
    row_ = row;
}

void NoteSlot::setMiddle(int previous, int next, int row) {
    middle_ = true;
    // A middle slot lies between two columns, so -1 stands where a cell has its column.
    column_ = -1;
    row_ = row;
    previous_ = previous;
    next_ = next;
}

void NoteSlot::setDisable() {
    filter_ = add(ColorLayer::create(kShade, kSize));
    letter_ = std::string(kDisabledLetter);
}

void NoteSlot::setFadeOutFilter() {
    if (letter_ == kDisabledLetter && filter_) filter_->run(fadeOut(kFilterFadeTime));
}

}  // namespace WordNote
