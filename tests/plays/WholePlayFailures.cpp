// What the whole-play test finds on the main line today, until each game is mended: the game, the
// level (with its parameter after a blank), the window shape, the node by its class and name, and
// the fault. Whoever mends a game takes its lines out; a line that no longer fails fails the test.
// A line that turns out to be meant moves to the test's exceptions, with its reason.
#include "plays/WholePlayFailures.h"

const std::vector<KnownFailure> kWholePlayKnownFailures{
    // The glow that marks the insects to tap swells and shrinks over each of them once every few
    // seconds; at some sizes its rims lie on the insect's own colours, which no one colour of rim
    // stands out from at 3:1.
    {"NumberTracing", kEveryLevel, kEveryShape, "Sprite glow", kFaint},
    // The guide is drawn at two fifths of its light, whose white outline stands at 3.4:1 on the
    // top of the night sky and less where the sky lightens towards the hills: a column of nine
    // lamps, the longest, comes to 2.99:1.
    {"MultiplicationBoard", "6", "1024x768", "Node guide", kFaint},
};
