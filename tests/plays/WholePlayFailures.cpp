// What the whole-play test finds on the main line today, until each game is mended: the game, the
// level (with its parameter after a blank), the window shape, the node by its class and name, and
// the fault. Whoever mends a game takes its lines out; a line that no longer fails fails the test.
// A line that turns out to be meant moves to the test's exceptions, with its reason.
#include "plays/WholePlayFailures.h"

const std::vector<KnownFailure> kWholePlayKnownFailures{
    {"SentenceBridge", kEveryLevel, kEveryShape, "SentenceBridge::NodeBlock", kOverAnotherPiece},
    {"SentenceBridge", kEveryLevel, kEveryShape, "Label", kFaint},
    {"SentenceMaker", kEveryLevel, kEveryShape, "Label", kFaint},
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
};
