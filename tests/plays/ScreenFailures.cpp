// What the test of every screen finds on the main line today, until each menu is mended: the
// screen, its part, the window shape (such as "1280x900"), the node by its class and name, and the
// fault. Whoever mends a menu takes its lines out; a line that no longer fails fails the test. A
// line that turns out to be meant moves to the test's exceptions, with its reason.
#include "plays/WholePlayFailures.h"

const std::vector<KnownFailure> kScreenKnownFailures{
    // Dragged down the list of quizzes, the row at the view's upper or lower edge is cut by it: at
    // 1024 x 768 a third of the letters of a row lie beyond the view, and at 1024 x 768 and
    // 1280 x 900 a row of "specialtest" keys stands with none of its letters in it.
    {"LevelChooser", "EggQuizMath", "1024x768", "Label", kHiddenInPart},
    {"LevelChooser", "EggQuizMath", "1024x768", "Label", kFaint},
    {"LevelChooser", "EggQuizMath", "1280x900", "Label", kFaint},
    // What a child taps or picks up, less than 44 pixels across at 1024 x 768 (52 at 1280 x 900,
    // 62 at 1920 x 1080).
    // ToolKey ' minitest_3 ': 317 by 17 pixels, short of 52 by 52 (44 at 1024x768) (level
    // EggQuizMath at 1280x900)
    {"LevelChooser", "EggQuizMath", kEveryShape, "ToolKey", kSmallToTouch},
};
