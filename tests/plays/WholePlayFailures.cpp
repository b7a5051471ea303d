// What the whole-play test finds on the main line today, until each game is mended: the game, the
// level (with its parameter after a blank), the window shape, the node by its class and name, and
// the fault. Whoever mends a game takes its lines out; a line that no longer fails fails the test.
// A line that turns out to be meant moves to the test's exceptions, with its reason.
#include "plays/WholePlayFailures.h"

const std::vector<KnownFailure> kWholePlayKnownFailures{
    // Texts drawn lower than the least size of a game's text at the window's scale (40 pixels at
    // What a child must see or touch, nearer to a side of the window than 16 pixels.
    // What a child taps or picks up, less than 44 pixels across at 1024 x 768 (52 at 1280 x 900,
    // Pieces that take touches nearer to a neighbour than 3 pixels at 1024 x 768, or touching.
    // Shapes to tell apart below 3:1 against what lies behind them.
};
