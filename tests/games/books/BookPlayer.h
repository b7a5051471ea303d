// The gestures of reading a book, for its players and its tests.
#pragma once

#include "games/books/reader/BookView.h"
#include "rig/Rig.h"

namespace book_player {

// Waits for the "left" or the "right" arrow to come in, and taps it.
void tapArrow(Rig& rig, std::string_view side);
// Turns onto the credits, and returns as that last turn begins. To err is to tap a word on every
// page, and to turn back to the cover once.
void readToTheEnd(Rig& rig, Manner manner = Manner::Right);
// Reads a book that comes with its quiz, until that quiz takes touches.
void readOnToTheQuiz(Rig& rig, Manner manner = Manner::Right);

}  // namespace book_player
