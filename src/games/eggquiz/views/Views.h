// How each problem type is laid out. A view adds the question and the answer widgets to the area.
#pragma once

#include <string_view>

#include "games/eggquiz/views/PlayArea.h"

namespace EggQuiz {

using View = void (*)(PlayArea& area, const Problem& problem);

// Null for a name that is no problem type.
View viewOf(std::string_view type);

// Math problems that are answered by tapping a card (MathCardViews.cpp)
void createSingleDigitNumbersView(PlayArea& area, const Problem& problem);
void createRecognizeNumberView(PlayArea& area, const Problem& problem);
void create2DigitNumbersView(PlayArea& area, const Problem& problem);
void createBiggerAndSmallerView(PlayArea& area, const Problem& problem);
void createBiggestAndSmallestView(PlayArea& area, const Problem& problem);
void createUseMagnitudeSymbolsView(PlayArea& area, const Problem& problem);
void createShapesView(PlayArea& area, const Problem& problem);

// By typing on the pad (MathPadViews.cpp)
void create3DigitNumbersView(PlayArea& area, const Problem& problem);
void createMissingNumberView(PlayArea& area, const Problem& problem);
void createOperationsWithObjectsView(PlayArea& area, const Problem& problem);
void createOperationsWithoutObjectsView(PlayArea& area, const Problem& problem);

// By dragging (MathDragViews.cpp)
void createCompareNumberMagnitudesView(PlayArea& area, const Problem& problem);
void createNumberIdentificationDragView(PlayArea& area, const Problem& problem);
void createMissingNumberDragView(PlayArea& area, const Problem& problem);
void createOperationsDragView(PlayArea& area, const Problem& problem);
void createWordProblemView(PlayArea& area, const Problem& problem);

// Literacy problems with a question box above the answers (LiteracyViews.cpp)
void createSoundonlyWordView(PlayArea& area, const Problem& problem);
void createWordWordView(PlayArea& area, const Problem& problem);
void createImageWordView(PlayArea& area, const Problem& problem);
void createSentenceWordView(PlayArea& area, const Problem& problem);
void createSentenceSentenceView(PlayArea& area, const Problem& problem);
void createImageSentenceView(PlayArea& area, const Problem& problem);
void createSoundonlySentenceView(PlayArea& area, const Problem& problem);
void createImageseqImageView(PlayArea& area, const Problem& problem);
void createImageseqSentenceView(PlayArea& area, const Problem& problem);

// With a passage to read, hear or put in order (PassageViews.cpp)
void createParagraphSentenceView(PlayArea& area, const Problem& problem);
void createListeningcompSentenceView(PlayArea& area, const Problem& problem);
void createOrderingSentenceView(PlayArea& area, const Problem& problem);

}  // namespace EggQuiz
