// What the whole-play test finds on the main line today, until each game is mended: the game, the
// level (with its parameter after a blank), the window shape, the node by its class and name, and
// the fault. Whoever mends a game takes its lines out; a line that no longer fails fails the test.
// A line that turns out to be meant moves to the test's exceptions, with its reason.
#include "plays/WholePlayFailures.h"

const std::vector<KnownFailure> kWholePlayKnownFailures{
    {"AnimalPuzzle", kEveryLevel, kEveryShape, "AnimalPiece", kOverAnotherPiece},
    {"Comprehension", kEveryLevel, kEveryShape, "Label", kSmall},
    {"EggQuizLiteracy", kEveryLevel, kEveryShape, "Label", kSmall},
    {"EggQuizLiteracy", "0 posttest_9", kEveryShape, "Label multiline", kSmall},
    {"EggQuizMath", kEveryLevel, kEveryShape, "Label", kFaint},
    {"EggQuizMath", kEveryLevel, kEveryShape, "Label", kSmall},
    {"HundredPuzzle", kEveryLevel, kEveryShape, "HundredPiece", kOverAnotherPiece},
    {"LRComprehension", "3", "1280x900", "Label", kSmall},
    {"LRComprehension", "3", "1920x1080", "Label", kSmall},
    {"LetterMatching", kEveryLevel, kEveryShape, "matching::MatchingCard", kOverAnotherPiece},
    {"NumberMatching", kEveryLevel, kEveryShape, "matching::MatchingCard", kOverAnotherPiece},
    {"SentenceBridge", kEveryLevel, kEveryShape, "SentenceBridge::NodeBlock", kOverAnotherPiece},
    {"SentenceBridge", kEveryLevel, kEveryShape, "Label", kFaint},
    {"SentenceMaker", kEveryLevel, kEveryShape, "Label", kFaint},
    {"ShapeMatching", "8", kEveryShape, "Label shape", kSmall},
    {"SoundTrain", kEveryLevel, kEveryShape, "Label", kFaint},
    {"Tapping", "2", kEveryShape, "TappingBalloon", kWhollyOutside},
    {"Tapping", kEveryLevel, kEveryShape, "TappingBalloon", kCutByAnEdge},
    {"Tapping", kEveryLevel, "1280x900", "TappingBalloon", kUnderTheBackArrow},
    {"Tapping", kEveryLevel, "1024x768", "TappingBalloon", kUnderTheBackArrow},
    {"Tapping", "2", "1920x1080", "TappingBalloon", kUnderTheBackArrow},
    {"Tapping", "2", kEveryShape, "TappingBalloon", kUnderTheDots},
    {"Tapping", kEveryLevel, kEveryShape, "TappingBalloon", kOverAnotherPiece},
    {"Tapping", kEveryLevel, kEveryShape, "Label", kFaint},
    {"Tapping", kEveryLevel, kEveryShape, "Label", kSmall},
    {"ThirtyPuzzle", kEveryLevel, kEveryShape, "ThirtyPuzzle::Piece", kOverAnotherPiece},
};
