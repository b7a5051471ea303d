// A child's gestures on the pages of a book's quiz.
#pragma once

#include "games/books/quiz/ComprehensionScene.h"
#include "games/books/quiz/MatchingObjects.h"
#include "rig/Rig.h"
#include "toolkit/quiz/AnswerItems.h"

namespace quiz_player {

using ComprehensionTest::Matching::ColumnObject;
using ComprehensionTest::Matching::Side;

// These search the page on screen.
quiz::AnswerItem* answer(const std::string& id);
ColumnObject* columnObject(Side side, int key);

// Solves the problem on screen, and returns as its page begins to turn.
void solvePage(Rig& rig, Manner manner = Manner::Right);

}  // namespace quiz_player
