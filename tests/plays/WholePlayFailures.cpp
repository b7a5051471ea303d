// What the whole-play test finds on the main line today, until each game is mended: the game, the
// level (with its parameter after a blank), the window shape, the node by its class and name, and
// the fault. Whoever mends a game takes its lines out; a line that no longer fails fails the test.
// A line that turns out to be meant moves to the test's exceptions, with its reason.
#include "plays/WholePlayFailures.h"

const std::vector<KnownFailure> kWholePlayKnownFailures{
    {"AnimalPuzzle", kEveryLevel, kEveryShape, "AnimalPiece", kOverAnotherPiece},
    {"Comprehension", kEveryLevel, kEveryShape, "quiz::ImageBlock", kCutByAnEdge},
    {"Comprehension", kEveryLevel, kEveryShape, "quiz::ImageBlock", kOverAnotherPiece},
    {"Comprehension", kEveryLevel, kEveryShape, "quiz::TextBlock", kOverAnotherPiece},
    {"Comprehension", "2 en_crab", kEveryShape, "quiz::WordBlock", kOverAnotherPiece},
    {"HundredPuzzle", kEveryLevel, kEveryShape, "HundredPiece", kOverAnotherPiece},
    {"LRComprehension", "4", kEveryShape, "quiz::WordBlock", kOverAnotherPiece},
    {"LetterMatching", kEveryLevel, kEveryShape, "matching::MatchingCard", kOverAnotherPiece},
    {"NumberMatching", kEveryLevel, kEveryShape, "matching::MatchingCard", kOverAnotherPiece},
    {"Tapping", kEveryLevel, kEveryShape, "TappingBalloon", kCutByAnEdge},
    {"Tapping", kEveryLevel, kEveryShape, "TappingBalloon", kOverAnotherPiece},
    {"Tapping", kEveryLevel, kEveryShape, "TappingBalloon", kUnderTheBackArrow},
    {"Tapping", "2", kEveryShape, "TappingBalloon", kUnderTheDots},
    {"Tapping", "2", kEveryShape, "TappingBalloon", kWhollyOutside},
    {"ThirtyPuzzle", kEveryLevel, kEveryShape, "ThirtyPuzzle::Piece", kOverAnotherPiece},
    {"WordKicker", "7", kEveryShape, "Label", kCutByAnEdge},
    {"WordKicker", "7", kEveryShape, "Label", kWhollyOutside},
    {"WordKicker", "7", kEveryShape, "NineSlice", kWhollyOutside},
    {"WordKicker", "7", kEveryShape, "Sprite", kCutByAnEdge},
    {"WordKicker", "7", kEveryShape, "Sprite", kWhollyOutside},
};
