/*
 * Maps the type name of a problem to the function that lays it out. PlayArea::show looks up the
 * name and calls the result with itself and the problem, so the functions need no state of their
 * own.
 */
#include "games/eggquiz/views/Views.h"

#include <map>

namespace EggQuiz {

View viewOf(std::string_view type) {
    // Built on the first call and then reused. The keys only refer to their text, which is fine
    // for literals, as these live as long as the program; a key made from a temporary string would
    // dangle.
    static const std::map<std::string_view, View> kViews = {
        {"single_digit_numbers", createSingleDigitNumbersView},
        {"recognize_number", createRecognizeNumberView},
        {"2digit_numbers", create2DigitNumbersView},
        {"bigger_and_smaller", createBiggerAndSmallerView},
        {"biggest_and_smallest", createBiggestAndSmallestView},
        {"use_magnitude_symbols", createUseMagnitudeSymbolsView},
        {"shapes", createShapesView},
        {"3digit_numbers", create3DigitNumbersView},
        {"missing_number", createMissingNumberView},
        {"operations_with_objects", createOperationsWithObjectsView},
        {"operations_without_objects", createOperationsWithoutObjectsView},
        {"compare_number_magnitudes", createCompareNumberMagnitudesView},
        {"number_identification", createNumberIdentificationDragView},
        {"missing_number_drag", createMissingNumberDragView},
        {"operations_drag", createOperationsDragView},
        {"word_problem", createWordProblemView},
        {"soundonly_word", createSoundonlyWordView},
        {"soundonly_image", createSoundonlyWordView},
        {"word_word", createWordWordView},
        {"image_word", createImageWordView},
        {"sentence_word", createSentenceWordView},
        {"sentence_sentence", createSentenceSentenceView},
        {"image_sentence", createImageSentenceView},
        {"soundonly_sentence", createSoundonlySentenceView},
        {"imageseq_image", createImageseqImageView},
        {"imageseq_sentence", createImageseqSentenceView},
        {"paragraph_sentence", createParagraphSentenceView},
        {"listeningcomp_sentence", createListeningcompSentenceView},
        {"ordering_sentence", createOrderingSentenceView},
    };
    // The match is exact, including case. A new type needs its entry above, or the caller gets
    // null and shows no view.
    const auto found = kViews.find(type);
    return found == kViews.end() ? nullptr : found->second;
}

}  // namespace EggQuiz
