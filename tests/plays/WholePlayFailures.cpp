// What the whole-play test finds on the main line today, until each game is mended: the game, the
// level (with its parameter after a blank), the window shape, the node by its class and name, and
// the fault. Whoever mends a game takes its lines out; a line that no longer fails fails the test.
// A line that turns out to be meant moves to the test's exceptions, with its reason.
#include "plays/WholePlayFailures.h"

const std::vector<KnownFailure> kWholePlayKnownFailures{
    // A page's number, at the foot of every page: 20 pixels at 1280 x 900, where the counting
    // game's smallest label is 35.
    {"Book", kEveryLevel, kEveryShape, "Label pageNumber", kSmall},
    // The credits of the last page, seen only under the closing popup: the heading of the
    // licences at 15 pixels and the licence lines at 8 to 10, at 1280 x 900.
    {"Book", kEveryLevel, kEveryShape, "Label", kSmall},
    // In the books laid out across the window (bees, crab, kite, mangoes, rooster), the next-page
    // tab lies on the cover's picture (23 % of the tab at 1280 x 900, 28 % at 1024 x 768), and on
    // the first page the back button (26 %) and the previous-page tab (35 %, 39 %) on its picture.
    {"Book", kEveryLevel, "1280x900", "ui::Button right", kOverAnotherPiece},
    {"Book", kEveryLevel, "1024x768", "ui::Button right", kOverAnotherPiece},
    {"Book", kEveryLevel, "1280x900", "ui::Button left", kOverAnotherPiece},
    {"Book", kEveryLevel, "1024x768", "ui::Button left", kOverAnotherPiece},
    {"Book", kEveryLevel, "1280x900", "ui::Button back", kOverAnotherPiece},
};
