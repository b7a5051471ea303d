// What the whole-play test finds on the main line today, until each game is mended: the game, the
// level (with its parameter after a blank), the window shape, the node by its class and name, and
// the fault. Whoever mends a game takes its lines out; a line that no longer fails fails the test.
// A line that turns out to be meant moves to the test's exceptions, with its reason.
#include "plays/WholePlayFailures.h"

const std::vector<KnownFailure> kWholePlayKnownFailures{
    {"AnimalPuzzle", kEveryLevel, kEveryShape, "AnimalPiece", kOverAnotherPiece},
    {"Comprehension", kEveryLevel, kEveryShape, "Label", kSmall},
    {"DoraVira", kEveryLevel, kEveryShape, "Label", kFaint},
    {"DoraVira", kEveryLevel, kEveryShape, "Label", kSmall},
    {"EggQuizLiteracy", kEveryLevel, kEveryShape, "Label", kSmall},
    {"EggQuizLiteracy", "0 posttest_9", kEveryShape, "Label multiline", kSmall},
    {"EggQuizMath", kEveryLevel, kEveryShape, "Label", kFaint},
    {"EggQuizMath", kEveryLevel, kEveryShape, "Label", kSmall},
    {"HundredPuzzle", kEveryLevel, kEveryShape, "HundredPiece", kOverAnotherPiece},
    {"LRComprehension", "3", "1280x900", "Label", kSmall},
    {"LRComprehension", "3", "1920x1080", "Label", kSmall},
    {"Labeling", kEveryLevel, kEveryShape, "Label", kFaint},
    {"LetterMatching", kEveryLevel, kEveryShape, "matching::MatchingCard", kOverAnotherPiece},
    {"LetterTracingCard", kEveryLevel, kEveryShape, "Label", kFaint},
    {"NumberMatching", kEveryLevel, kEveryShape, "matching::MatchingCard", kOverAnotherPiece},
    {"NumberTracingExt", kEveryLevel, kEveryShape, "Label", kFaint},
    {"SentenceBridge", kEveryLevel, kEveryShape, "SentenceBridge::NodeBlock", kOverAnotherPiece},
    {"SentenceBridge", kEveryLevel, kEveryShape, "Label", kFaint},
    {"SentenceMaker", kEveryLevel, kEveryShape, "Label", kFaint},
    {"ShapeMatching", "8", kEveryShape, "Label shape", kSmall},
    {"SoundTrain", kEveryLevel, kEveryShape, "Label", kFaint},
    {"ThirtyPuzzle", kEveryLevel, kEveryShape, "ThirtyPuzzle::Piece", kOverAnotherPiece},
    {"VuzuZarira", kEveryLevel, kEveryShape, "Label problem", kFaint},
    {"WhatIsThis", kEveryLevel, kEveryShape, "Label label", kFaint},
    {"WordKicker", kEveryLevel, kEveryShape, "Label problem", kFaint},
    {"WordNote", "8", kEveryShape, "Label", kFaint},
};
